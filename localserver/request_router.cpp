/*
 * Checks a posted form and finds its handler in one of two maps: by operation name on the
 * procedure endpoint, by path elsewhere. Both lookups end in Run, which applies an injected fault
 * first and turns exceptions from the handler into error replies. The maps are filled once, in the
 * constructor, and their handlers call the services held as members of the router, which share one
 * store.
 */
#include "localserver/request_router.h"

#include "localserver/protocol.h"

namespace localserver {

namespace {

// Any answer but a state word lets the client go on after "VersionCheck".
constexpr const char* kVersionAccepted = "VersionOK";

// Collects the values of "PATH_0" to "PATH_7" in number order. A gap is skipped and does not end
// the list: "PATH_0" and "PATH_2" alone give two names, while "PATH_8" is ignored.
std::vector<std::string> TableNames(const FormRequest& form) {
    std::vector<std::string> names;
    for (int i = 0; i < Protocol::kMaxTablePaths; ++i) {
        std::string field = Protocol::kTablePathPrefix + std::to_string(i);
        if (form.Has(field)) names.push_back(form.Value(field));
    }
    return names;
}

}  // namespace

// Members are initialized in the order the class declares them, so clock_ has to stay declared
// before the services that receive it. They must be given the member, since the parameter `clock`
// has been moved from by then.
RequestRouter::RequestRouter(const ServerSettings& settings, ServerStore& store, const TableDump& tables,
                             Clock clock, FaultInjector& faults, Log log)
    : settings_(settings),
      tables_(tables),
      clock_(std::move(clock)),
      faults_(faults),
      log_(std::move(log)),
      procedure_path_(settings.ProcedurePath()),
      saves_(store, clock_),
      accounts_(store, settings, clock_),
      mails_(store),
      attendance_(store, clock_),
      ranking_(store),
      relay_(store, clock_) {
    AddRoutes();
}

// The handlers capture `this`, so they hold only while the router stays at its address; that is
// why the class can't be copied. Lookups match the whole name and its case: "LOAD" and "LOADDB"
// are separate operations.
void RequestRouter::AddRoutes() {
    operations_ = {
        {Protocol::kTimeCheck,
         [this](const FormRequest&) { return Reply::Ok(TimeText::ServerTime(clock_())); }},
        {Protocol::kVersionCheck, [](const FormRequest&) { return Reply::Ok(kVersionAccepted); }},
        {Protocol::kLoadDb, [this](const FormRequest& f) { return TablesFor(f); }},
        {Protocol::kLoad, [this](const FormRequest& f) { return saves_.Load(f); }},
        {Protocol::kSave, [this](const FormRequest& f) { return saves_.Save(f); }},
        {Protocol::kGetMailList, [this](const FormRequest& f) { return mails_.GetMailList(f); }},
        {Protocol::kMailPush, [this](const FormRequest& f) { return mails_.MailPush(f); }},
        {Protocol::kMailRemove, [this](const FormRequest& f) { return mails_.MailRemove(f); }},
        {Protocol::kAttendCheck, [this](const FormRequest& f) { return attendance_.AttendCheck(f); }},
        {Protocol::kAttendRequest, [this](const FormRequest& f) { return attendance_.AttendRequest(f); }},
        {Protocol::kGetRank100, [this](const FormRequest& f) { return ranking_.GetRank100(f); }},
        {Protocol::kGetPercentMy, [this](const FormRequest& f) { return ranking_.GetPercentMy(f); }},
    };
    paths_ = {
        {Protocol::kPathSetRank, [this](const FormRequest& f) { return ranking_.SetRank(f); }},
        {Protocol::kPathSearchId, [this](const FormRequest& f) { return accounts_.SearchId(f); }},
        {Protocol::kPathLoad, [this](const FormRequest& f) { return accounts_.LoadEncrypted(f); }},
        {Protocol::kPathOverWriteData, [this](const FormRequest& f) { return accounts_.OverWriteData(f); }},
        {Protocol::kPathUserUnSign, [this](const FormRequest& f) { return accounts_.UserUnSign(f); }},
        {Protocol::kPathDupleConnectCheck,
         [this](const FormRequest& f) { return accounts_.DupleConnectCheck(f); }},
        {Protocol::kPathToastLogSend,
         [this](const FormRequest& f) { return relay_.Keep(Protocol::kPathToastLogSend, f); }},
        {Protocol::kPathSaleLog,
         [this](const FormRequest& f) { return relay_.Keep(Protocol::kPathSaleLog, f); }},
        {Protocol::kPathTableParser, [this](const FormRequest& f) { return TablesFor(f); }},
        {Protocol::kPathPacketSizeChecker, [this](const FormRequest& f) { return TableSizeFor(f); }},
    };
}

Reply RequestRouter::Handle(const std::string& path, const std::string& body) {
    FormRequest form = FormRequest::FromBody(body);
    // Comes before the other checks, so a caller without the access word gets the same 403 for
    // every path and learns nothing about which ones exist.
    if (form.Value(Protocol::kAllowedKey) != settings_.allowedkey) {
        return Reply::Error(Reply::kForbidden, "forbidden");
    }
    // Every text the server keeps or sends back comes from a form, so none may be other than UTF-8.
    if (!form.IsUtf8()) return Reply::Error(Reply::kBadRequest, "form fields must be UTF-8 text");
    // Compared before the fixed paths, so a procedure path in the settings that equals one of them
    // hides that one.
    if (path == procedure_path_) {
        std::string operation = form.Value(Protocol::kFtype);
        auto it = operations_.find(operation);
        if (it == operations_.end()) return Reply::Error(Reply::kBadRequest, "unknown operation");
        return Run(operation, it->second, form);
    }
    auto it = paths_.find(path);
    if (it == paths_.end()) return Reply::Error(Reply::kNotFound, "unknown path");
    return Run(path, it->second, form);
}

// `operation` is the key for the fault lookup and the name in the log: the "FTYPE" value on the
// procedure endpoint, otherwise the path.
Reply RequestRouter::Run(const std::string& operation, const Route& route, const FormRequest& form) {
    if (auto fault = faults_.Find(operation)) {
        // The delay comes first, then the fault's reply if it has one. A fault with only a delay
        // goes on to the real handler, so the request is slow but still takes effect; one with a
        // reply never reaches the service. A wait that returns false ends the request with a 500.
        if (fault->delay.count() > 0 && !faults_.Wait(fault->delay)) {
            return Reply::Error(Reply::kServerError, "server stopping");
        }
        if (fault->reply) return *fault->reply;
    }
    try {
        // The text of a BadRequest goes back to the client, so it should be written for the client
        // to read. The details of other exceptions go only to the log, and the client gets a fixed
        // text.
        return route(form);
    } catch (const BadRequest& error) {
        return Reply::Error(Reply::kBadRequest, error.what());
    } catch (const std::exception& error) {
        if (log_) log_(operation + " failed: " + error.what());
        return Reply::Error(Reply::kServerError, "server error");
    }
}

Reply RequestRouter::TablesFor(const FormRequest& form) const {
    return Reply::Ok(tables_.Select(TableNames(form)));
}

// The size in bytes of the text TablesFor would send for the same form, as decimal digits. Both
// must select the tables in the same way, or the two answers would disagree.
Reply RequestRouter::TableSizeFor(const FormRequest& form) const {
    return Reply::Ok(std::to_string(tables_.Select(TableNames(form)).size()));
}

}  // namespace localserver

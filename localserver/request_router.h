#pragma once
// Turns one posted form into its reply: access word, UTF-8 check, path or operation, injected
// fault, then the service that owns the operation. Services read and check the form first and
// take the store only for their own transaction.

#include "localserver/account_service.h"
#include "localserver/attendance_service.h"
#include "localserver/fault_injector.h"
#include "localserver/mail_service.h"
#include "localserver/ranking_service.h"
#include "localserver/relay_service.h"
#include "localserver/reply.h"
#include "localserver/save_service.h"
#include "localserver/server_settings.h"
#include "localserver/server_store.h"
#include "localserver/table_dump.h"

#include <functional>
#include <map>
#include <string>

namespace localserver {

class RequestRouter {
  public:
    using Log = std::function<void(const std::string&)>;

    RequestRouter(const ServerSettings& settings, ServerStore& store, const TableDump& tables, Clock clock,
                  FaultInjector& faults, Log log);
    RequestRouter(const RequestRouter&) = delete;
    RequestRouter& operator=(const RequestRouter&) = delete;

    // `path` is below the base address, without the leading "/".
    Reply Handle(const std::string& path, const std::string& body);

  private:
    using Route = std::function<Reply(const FormRequest&)>;

    void AddRoutes();
    Reply Run(const std::string& operation, const Route& route, const FormRequest& form);
    Reply TablesFor(const FormRequest& form) const;
    Reply TableSizeFor(const FormRequest& form) const;

    const ServerSettings& settings_;
    const TableDump& tables_;
    Clock clock_;
    FaultInjector& faults_;
    Log log_;
    std::string procedure_path_;
    SaveService saves_;
    AccountService accounts_;
    MailService mails_;
    AttendanceService attendance_;
    RankingService ranking_;
    RelayService relay_;
    std::map<std::string, Route> operations_;  // by "FTYPE" on the procedure endpoint
    std::map<std::string, Route> paths_;       // every other path
};

}  // namespace localserver

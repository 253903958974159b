/*
 * Answers posts from scripted rules, with no network. On() stores a rule and hands it back for
 * chaining; Post() records the request, asks Find() for a rule and queues the call in ready_ or,
 * when the rule holds, in held_. Poll() completes what is in ready_, while Release() only moves
 * the held calls there, so a released call needs one more Poll().
 */
#include "platform/fake_http_client.h"

#include <algorithm>

namespace platform {
namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

const std::string* FakeRequest::Field(const std::string& name) const {
    const auto found =
        std::find_if(form.begin(), form.end(), [&](const FormField& f) { return f.name == name; });
    return found == form.end() ? nullptr : &found->value;
}

std::vector<std::string> FakeRequest::FieldNames() const {
    std::vector<std::string> names;
    for (const FormField& field : form) names.push_back(field.name);
    return names;
}

FakeHttpClient::Rule& FakeHttpClient::Rule::Reply(std::string body, int status) {
    // A status outside 2xx keeps its body but also gets an error text: Reply(body, 500) gives ok
    // false and "HTTP status 500".
    const bool success = IsSuccessStatus(status);
    reply_ = HttpReply{.ok = success,
                       .status = status,
                       .body = std::move(body),
                       .error = success ? "" : "HTTP status " + std::to_string(status)};
    holds_ = false;
    return *this;
}

FakeHttpClient::Rule& FakeHttpClient::Rule::Fail(std::string error) {
    reply_ = HttpReply{.error = std::move(error)};
    holds_ = false;
    return *this;
}

FakeHttpClient::Rule& FakeHttpClient::Rule::Hold() {
    holds_ = true;
    return *this;
}

FakeHttpClient::Rule& FakeHttpClient::Rule::Times(int count) {
    // Clamped at 0 so that a negative count cannot turn into kUnlimited (-1); Times(0) retires the
    // rule at once.
    remaining_ = std::max(count, 0);
    return *this;
}

FakeHttpClient::Rule& FakeHttpClient::On(Match match) {
    Rule& rule = rules_.emplace_back();
    rule.match_ = std::move(match);
    return rule;
}

FakeHttpClient::Rule* FakeHttpClient::Find(const std::string& url, const Form& form) {
    const FakeRequest request{url, form};
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
        if (rule->remaining_ == 0) continue;
        const Match& match = rule->match_;
        if (!EndsWith(url, match.url)) continue;
        if (!match.field.empty()) {
            const std::string* value = request.Field(match.field);
            if (value == nullptr || *value != match.value) continue;
        }
        return &*rule;
    }
    return nullptr;
}

std::shared_ptr<HttpCall> FakeHttpClient::Post(const std::string& url, const Form& form) {
    // Recorded before a rule is looked up, so a request that no rule answers still shows in
    // Requests().
    requests_.push_back({url, form});
    auto call = std::make_shared<HttpCall>();
    Rule* rule = Find(url, form);
    if (rule == nullptr) {
        ready_.push_back({call, HttpReply{.error = "no scripted answer for " + url}});
        return call;
    }
    // The unlimited count of -1 must stay as it is; Times(2) goes 2, 1, 0, and Find() then skips
    // the rule.
    if (rule->remaining_ > 0) --rule->remaining_;
    if (rule->holds_) {
        held_.push_back(call);
    } else {
        ready_.push_back({call, rule->reply_});
    }
    return call;
}

void FakeHttpClient::Poll() {
    for (Waiting& waiting : ready_) waiting.call->Complete(std::move(waiting.reply));
    ready_.clear();
}

void FakeHttpClient::Release(const HttpReply& reply) {
    for (auto& call : held_) ready_.push_back({call, reply});
    held_.clear();
}

}  // namespace platform

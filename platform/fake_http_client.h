#pragma once
// Scripted HttpClient for unit tests: records every request and answers from rules the test sets,
// completing calls only on Poll() as the real client does.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace platform {

// One recorded request.
struct FakeRequest {
    std::string url;
    Form form;

    // Value of the first field with this name, or nullptr when the form has none.
    const std::string* Field(const std::string& name) const;
    std::vector<std::string> FieldNames() const;
};

class FakeHttpClient : public HttpClient {
  public:
    // Which requests a rule answers; an empty part matches every request.
    struct Match {
        std::string url = {};    // the request url ends with this text ("PHP/SetRank.php" or a full url)
        std::string field = {};  // with `value`: the form's first field of this name has this value
        std::string value = {};
    };

    // How a rule answers: 200 with an empty body until a verb below says otherwise. The verbs
    // return the rule, so they chain.
    class Rule {
      public:
        Rule& Reply(std::string body, int status = kOkStatus);  // status outside 2xx fails as HTTP does
        Rule& Fail(std::string error);                          // transport failure, no status
        Rule& Hold();                                           // never answers until Release()
        Rule& Times(int count);                                 // answers this many requests, then retires

      private:
        friend class FakeHttpClient;
        static constexpr int kOkStatus = 200;
        static constexpr int kUnlimited = -1;

        Match match_;
        HttpReply reply_{.ok = true, .status = kOkStatus};
        bool holds_ = false;
        int remaining_ = kUnlimited;
    };

    // Adds a rule; the newest live rule that matches answers, so a test can override a default.
    Rule& On(Match match);

    std::shared_ptr<HttpCall> Post(const std::string& url, const Form& form) override;
    void Poll() override;

    // Answers every held call with `reply` on the next Poll().
    void Release(const HttpReply& reply);

    const std::vector<FakeRequest>& Requests() const { return requests_; }
    // Requests whose call has not completed yet (held ones included).
    std::size_t InFlight() const override { return ready_.size() + held_.size(); }

  private:
    struct Waiting {
        std::shared_ptr<HttpCall> call;
        HttpReply reply;
    };

    Rule* Find(const std::string& url, const Form& form);

    std::deque<Rule> rules_;  // a deque keeps the references On() hands out valid
    std::vector<FakeRequest> requests_;
    std::vector<Waiting> ready_;
    std::vector<std::shared_ptr<HttpCall>> held_;
};

}  // namespace platform

#include "localserver/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace localserver {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
// A refused body up to this size is read and dropped before the refusal is sent, so that a client
// still sending it reads the refusal rather than a reset connection.
constexpr std::size_t kMaxSkippedBytes = 16 << 20;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::chrono::milliseconds kAcceptRetry{10};

const char* StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Status";
    }
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Header names and the words of their values compare without regard to case.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// What the head of one request says, once it reads.
struct RequestHead {
    bool is_post = false;
    std::string path;
    std::size_t body_size = 0;
    // The stated length of a body over the limit, which is not read.
    std::uint64_t refused_size = 0;
    bool closes = false;
    bool expects_continue = false;
};

// The head's status line and headers, or the error status to answer with.
std::optional<RequestHead> ParseHead(std::string_view head, std::size_t max_body_bytes, int& error) {
    error = Reply::kBadRequest;
    std::size_t line_end = head.find("\r\n");
    std::string_view line = head.substr(0, line_end);
    std::size_t first_space = line.find(' ');
    std::size_t last_space = line.rfind(' ');
    if (first_space == std::string_view::npos || first_space == last_space) return std::nullopt;
    std::string_view method = line.substr(0, first_space);
    std::string_view target = line.substr(first_space + 1, last_space - first_space - 1);
    std::string_view version = line.substr(last_space + 1);
    if (method.empty() || target.empty() || target.front() != '/' ||
        target.find(' ') != std::string_view::npos || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return std::nullopt;
    }
    RequestHead request;
    request.is_post = method == "POST";
    request.path = target.substr(1, target.find('?') - 1);
    request.closes = version == "HTTP/1.0";
    bool has_length = false;
    while (line_end != std::string_view::npos) {
        std::size_t next = head.find("\r\n", line_end + 2);
        line = head.substr(line_end + 2,
                           next == std::string_view::npos ? std::string_view::npos : next - line_end - 2);
        line_end = next;
        std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
        std::string_view name = line.substr(0, colon);
        std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameWord(name, "Content-Length")) {
            std::uint64_t size = 0;
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), size);
            bool digits = !value.empty() && end == value.data() + value.size() &&
                          (failure == std::errc() || failure == std::errc::result_out_of_range);
            if (has_length || !digits) return std::nullopt;
            has_length = true;
            if (failure == std::errc() && size <= max_body_bytes) {
                request.body_size = static_cast<std::size_t>(size);
            } else {
                request.refused_size = failure == std::errc() ? size : UINT64_MAX;
            }
        } else if (SameWord(name, "Transfer-Encoding")) {
            error = Reply::kLengthRequired;  // a body only by its length
            return std::nullopt;
        } else if (SameWord(name, "Connection")) {
            if (SameWord(value, "close")) request.closes = true;
            if (SameWord(value, "keep-alive")) request.closes = false;
        } else if (SameWord(name, "Expect")) {
            request.expects_continue = SameWord(value, "100-continue");
        }
    }
    return request;
}

// One client connection: the bytes read from it that no request has used yet.
class Connection {
  public:
    explicit Connection(int socket) : socket_(socket), buffer_(kReadChunk) {}

    std::string_view Unused() const { return {buffer_.data() + begin_, end_ - begin_}; }
    void Use(std::size_t size) {
        begin_ += size;
        if (begin_ == end_) begin_ = end_ = 0;
    }
    // Reads until `size` unused bytes are at hand; false when the client closed the connection,
    // stayed silent too long or the read failed.
    bool Fill(std::size_t size) {
        while (end_ - begin_ < size) {
            if (buffer_.size() - begin_ < size) {
                std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
                end_ -= begin_;
                begin_ = 0;
                if (buffer_.size() < size) buffer_.resize(size);
            }
            ssize_t got = ::recv(socket_, buffer_.data() + end_, buffer_.size() - end_, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            end_ += static_cast<std::size_t>(got);
        }
        return true;
    }
    // Reads and drops `size` bytes; false when the connection ended first.
    bool Drop(std::uint64_t size) {
        while (size > 0) {
            if (Unused().empty() && !Fill(1)) return false;
            std::size_t dropped = static_cast<std::size_t>(std::min<std::uint64_t>(size, Unused().size()));
            Use(dropped);
            size -= dropped;
        }
        return true;
    }
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    bool SendReply(const Reply& reply, bool closes) {
        std::string out;
        out.reserve(160 + reply.text.size());
        out.append("HTTP/1.1 ")
            .append(std::to_string(reply.status))
            .append(" ")
            .append(StatusText(reply.status));
        out.append("\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: ");
        out.append(std::to_string(reply.text.size()));
        static const std::string kKeepAlive =
            "\r\nKeep-Alive: timeout=" + std::to_string(HttpServer::kIdleSeconds) +
            ", max=" + std::to_string(HttpServer::kKeepAliveRequests) + "\r\n\r\n";
        out.append(closes ? "\r\nConnection: close\r\n\r\n" : kKeepAlive);
        out.append(reply.text);
        return Send(out);
    }

  private:
    int socket_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// The length of the next request's head up to its blank line, read as far as needed; 0 when the
// connection ended first or the head grew past the limit (`too_long` then says so).
std::size_t ReadHead(Connection& connection, bool& too_long) {
    std::size_t searched = 0;
    while (true) {
        std::string_view unused = connection.Unused();
        std::size_t end = unused.find(kHeadEnd, searched);
        if (end != std::string_view::npos) return end;
        too_long = unused.size() > HttpServer::kMaxHeadBytes;
        if (too_long) return 0;
        searched = unused.size() < kHeadEnd.size() ? 0 : unused.size() - kHeadEnd.size() + 1;
        if (!connection.Fill(unused.size() + 1)) return 0;
    }
}

void SetTimeouts(int socket) {
    timeval idle{HttpServer::kIdleSeconds, 0};
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &idle, sizeof idle);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &idle, sizeof idle);
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

}  // namespace

HttpServer::HttpServer(Handler handler, std::size_t max_body_bytes, std::size_t threads)
    : handler_(std::move(handler)), max_body_bytes_(max_body_bytes), thread_count_(threads) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start(const char* host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, host, &address.sin_addr) != 1) {
        errno = EINVAL;
        return -1;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return -1;
    // Not SO_REUSEPORT, which would let a second server listen on a port in use.
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        int failure = errno;
        ::close(listener_);
        listener_ = -1;
        errno = failure;
        return -1;
    }
    stopping_ = false;
    for (std::size_t i = 0; i < thread_count_; ++i) workers_.emplace_back([this] { Work(); });
    acceptor_ = std::thread([this] { Accept(); });
    return ntohs(address.sin_port);
}

void HttpServer::Stop() {
    if (listener_ < 0) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // A connection waiting for its next request reads its end; one in a request answers it.
        for (int socket : serving_) ::shutdown(socket, SHUT_RD);
    }
    ::shutdown(listener_, SHUT_RDWR);  // ends the accept call
    acceptor_.join();
    queued_.notify_all();
    for (auto& worker : workers_) worker.join();
    workers_.clear();
    for (int socket : waiting_) ::close(socket);
    waiting_.clear();
    ::close(listener_);
    listener_ = -1;
}

void HttpServer::Accept() {
    while (true) {
        int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        std::unique_lock lock(mutex_);
        if (stopping_) {
            if (socket >= 0) ::close(socket);
            return;
        }
        if (socket < 0) {
            // Out of descriptors or a connection reset before it was taken: try again shortly.
            lock.unlock();
            if (errno != EINTR) std::this_thread::sleep_for(kAcceptRetry);
            continue;
        }
        waiting_.push_back(socket);
        lock.unlock();
        queued_.notify_one();
    }
}

void HttpServer::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        int socket = waiting_.front();
        waiting_.pop_front();
        serving_.insert(socket);
        lock.unlock();
        Serve(socket);
        lock.lock();
        serving_.erase(socket);
        ::close(socket);
    }
}

void HttpServer::Serve(int socket) {
    SetTimeouts(socket);
    Connection connection(socket);
    for (int served = 1; served <= kKeepAliveRequests; ++served) {
        bool too_long = false;
        std::size_t head_size = ReadHead(connection, too_long);
        if (head_size == 0) {
            if (too_long)
                connection.SendReply(Reply::Error(Reply::kBadRequest, "request head too long"), true);
            return;
        }
        int error = Reply::kBadRequest;
        auto head = ParseHead(connection.Unused().substr(0, head_size), max_body_bytes_, error);
        connection.Use(head_size + kHeadEnd.size());
        if (!head) {
            connection.SendReply(Reply::Error(error, "request refused"), true);
            return;
        }
        if (head->refused_size > 0) {
            if (head->refused_size <= kMaxSkippedBytes && !connection.Drop(head->refused_size)) return;
            connection.SendReply(Reply::Error(Reply::kPayloadTooLarge, "request body refused"), true);
            return;
        }
        if (head->expects_continue && head->body_size > connection.Unused().size() &&
            !connection.Send("HTTP/1.1 100 Continue\r\n\r\n")) {
            return;
        }
        if (!connection.Fill(head->body_size)) return;
        std::string body(connection.Unused().substr(0, head->body_size));
        connection.Use(head->body_size);

        bool closes = head->closes || served == kKeepAliveRequests;
        Reply reply =
            head->is_post ? handler_(head->path, body) : Reply::Error(Reply::kNotFound, "unknown path");
        {
            std::lock_guard lock(mutex_);
            closes = closes || stopping_;
        }
        if (!connection.SendReply(reply, closes) || closes) return;
    }
}

}  // namespace localserver

/*
 * Post drives each exchange in turn: connect if no socket is open, send the whole request, then
 * block until the whole reply is in. The socket and the receive buffer outlive a call, so replies
 * are cut from the buffer by length and whatever follows stays for the next read. A failure at any
 * step closes the socket, and a negative descriptor is what makes the next post connect again.
 */
#include "bench/localserver/loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace benchclient {

namespace {

constexpr std::size_t kReadChunk = 16 * 1024;

// The value of a header in the header block, matched without regard to case; empty when absent.
std::string_view HeaderValue(std::string_view headers, std::string_view name) {
    // Starting at the first line break skips the status line. On the last header the inner find
    // gives npos, and substr clamps the huge count to the end of the block.
    for (std::size_t at = headers.find("\r\n"); at != std::string_view::npos;
         at = headers.find("\r\n", at + 2)) {
        std::string_view line = headers.substr(at + 2, headers.find("\r\n", at + 2) - at - 2);
        if (line.size() <= name.size() || line[name.size()] != ':') continue;
        bool same = std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (!same) continue;
        std::string_view value = line.substr(name.size() + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        return value;
    }
    return {};
}

}  // namespace

LoopbackClient::~LoopbackClient() {
    Close();
}

std::optional<HttpReply> LoopbackClient::Post(const std::string& path, const std::string& body) {
    if (socket_ < 0 && !Connect()) return std::nullopt;
    request_.assign("POST ").append(path).append(
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ");
    request_.append(std::to_string(body.size())).append("\r\n\r\n").append(body);
    if (!SendAll(request_)) {
        Close();
        return std::nullopt;
    }
    auto reply = ReadReply();
    if (!reply) Close();
    return reply;
}

bool LoopbackClient::Connect() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) return false;
    // The limit applies to each send or recv call, not to the whole exchange; when it expires the
    // call returns -1 and the post fails.
    timeval timeout{static_cast<time_t>(timeout_.count()), 0};
    int yes = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    // Bytes left from an earlier connection would otherwise be read as the start of the next
    // reply.
    received_.clear();
    return true;
}

bool LoopbackClient::SendAll(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the process.
        ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<HttpReply> LoopbackClient::ReadReply() {
    // Reads until `size` bytes are in `received_`; false when the connection ends first.
    auto fill = [&](std::size_t size) {
        while (received_.size() < size) {
            std::size_t had = received_.size();
            received_.resize(had + kReadChunk);
            ssize_t n = ::recv(socket_, received_.data() + had, kReadChunk, 0);
            // Trims the buffer back to what really arrived; an error's -1 counts as zero bytes.
            received_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
            if (n <= 0) return false;
        }
        return true;
    };
    std::size_t header_end;
    while ((header_end = received_.find("\r\n\r\n")) == std::string::npos) {
        if (!fill(received_.size() + 1)) return std::nullopt;
    }
    std::string_view headers(received_.data(), header_end);
    HttpReply reply;
    std::size_t length = 0;
    std::string_view length_text = HeaderValue(headers, "Content-Length");
    // In "HTTP/1.1 200" the status digits are characters 9 to 11, hence the minimum of 12. A
    // missing Content-Length gives empty text, which fails to parse.
    if (headers.size() < 12 ||
        std::from_chars(headers.data() + 9, headers.data() + 12, reply.status).ec != std::errc() ||
        std::from_chars(length_text.data(), length_text.data() + length_text.size(), length).ec !=
            std::errc()) {
        return std::nullopt;
    }
    // Must be read before the next fill, which may reallocate the buffer that the header views
    // point into.
    bool closes = HeaderValue(headers, "Connection") == "close";
    std::size_t body_at = header_end + 4;
    if (!fill(body_at + length)) return std::nullopt;
    reply.body = received_.substr(body_at, length);
    // With header_end 80 and length 20, the body starts at 84 and 104 bytes are dropped.
    received_.erase(0, body_at + length);
    if (closes) Close();
    return reply;
}

void LoopbackClient::Close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

}  // namespace benchclient

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrune {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A GET, or a POST when it has a body. Only http and https are ever spoken. A GET follows a few redirects; a POST,
/// which may carry secrets, follows none.
struct HttpRequest {
    std::string url;
    HttpHeaders headers = {};
    std::optional<std::string> body = {};
    std::size_t maxBytes = 256 * 1024;  ///< A longer answer, once unpacked, fails the request.
    float timeoutSeconds = 15;          ///< Real time, for the whole exchange.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body = {};
    std::string error = {};  ///< Empty exactly when a whole answer with a 2xx status came.

    bool ok() const { return error.empty(); }
};

using HttpHandler = std::function<void(const HttpResponse&)>;

/// What carries requests over the network. Neither operation waits.
class HttpDevice {
public:
    struct Finished {
        HttpHandler handler;
        HttpResponse response;
    };

    virtual ~HttpDevice() = default;

    virtual void Start(const HttpRequest& request, HttpHandler handler) = 0;

    /// Moves the running requests on, and hands back those that have ended.
    virtual std::vector<Finished> Poll() = 0;
};

namespace Http {

/// Replaces the device, dropping every unanswered request. Without a device each request fails.
void SetDevice(std::unique_ptr<HttpDevice> device);

/// Starts a request. `handler` runs once, on a later frame, even if the scene has changed by then.
void Send(const HttpRequest& request, HttpHandler handler);

/// Runs `answer` with the next frame's answers: for stand-ins that must behave as a server does.
void AnswerLater(std::function<void()> answer);

/// Delivers the answers that have come. Called once a frame.
void Poll();

}  // namespace Http

}  // namespace Kestrune

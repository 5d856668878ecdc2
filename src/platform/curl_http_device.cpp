/*
 * Runs HTTP exchanges side by side on one libcurl multi handle, without blocking the caller. Start
 * hands a Transfer to the multi handle, and data moves only while Poll is called. Poll returns the
 * finished exchanges with their handlers, which are not called here. The map is keyed by the easy
 * handle, since that is how libcurl names an exchange that is done.
 */
#include "platform/curl_http_device.h"

#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Kestrune {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

/// One exchange and the buffers that libcurl points into while it runs.
class Transfer {
public:
    // libcurl gets `this` as the target for received bytes, so a Transfer must stay at its
    // address; it cannot be copied and lives behind a unique_ptr. The request itself need not
    // outlive the constructor.
    Transfer(const HttpRequest& request, HttpHandler handler)
        : _handler(std::move(handler)), _maxBytes(request.maxBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // Limits the whole exchange, not each wait: 2.5 seconds become 2500. To libcurl, 0 means
        // no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up on a stuck name lookup would wait for it.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        for (const auto& [name, value] : request.headers) AddHeader(name, value);
        // libcurl keeps this pointer without copying the list, so it is set once the list is
        // complete, and the list is freed only after the handle.
        Set(CURLOPT_HTTPHEADER, _headers);
        if (request.body) {
            // The size has to come before the copy, or libcurl would measure the body up to its
            // first zero byte.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        } else {
            // A request with a body is not redirected: a 302 comes back as the answer, with the
            // error "HTTP 302".
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* easy() const { return _easy; }

    // Call it once, as it moves the handler and the body out. An answer such as 404 keeps its body
    // beside the error.
    HttpDevice::Finished Finish(CURLcode result) {
        HttpResponse response;
        // Asked first, because stopping in Receive also makes libcurl report a failure, with a
        // vaguer message.
        if (_tooLong) {
            response.error = "The server's answer is too long";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else {
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(_received);
            if (status / 100 != 2) response.error = fmt::format("HTTP {}", status);
        }
        return {std::move(_handler), std::move(response)};
    }

private:
    // libcurl reads the value as a variadic argument, so its type must be exactly what the option
    // expects, such as long for numbers.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy, option, value);
    }

    void AddHeader(const std::string& name, const std::string& value) {
        if (value.find_first_of("\r\n") != std::string::npos) return;  // It would smuggle in further headers.
        if (name == "Accept-Encoding") {
            Set(CURLOPT_ACCEPT_ENCODING, value.c_str());  // Sends the header and also unpacks the answer.
        } else {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
    }

    static std::size_t Receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Counts bytes after unpacking, so a small compressed answer cannot grow past the limit.
        // With 900 of 1000 bytes held, a block of 100 still fits and one of 101 ends the exchange.
        if (self._received.size() + count > self._maxBytes) {
            self._tooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self._received.append(bytes, count);
        return count;
    }

    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpHandler _handler;
    std::size_t _maxBytes;
    std::string _received;
    bool _tooLong = false;
};

class CurlHttpDevice final : public HttpDevice {
public:
    CurlHttpDevice() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }

    ~CurlHttpDevice() override {
        // Handles leave the multi handle before they are cleaned up, and the multi handle goes
        // last. Handlers of exchanges still running are dropped uncalled.
        for (const auto& [easy, transfer] : _running) curl_multi_remove_handle(_multi, easy);
        _running.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Start(const HttpRequest& request, HttpHandler handler) override {
        auto transfer = std::make_unique<Transfer>(request, std::move(handler));
        CURL* easy = transfer->easy();
        if (curl_multi_add_handle(_multi, easy) == CURLM_OK) {
            _running.emplace(easy, std::move(transfer));
        } else {
            // A failed start is reported by the next Poll, like any other failure, so callers have
            // one path to handle.
            _finished.push_back(transfer->Finish(CURLE_FAILED_INIT));
        }
    }

    std::vector<Finished> Poll() override {
        int count = 0;
        if (!_running.empty()) curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // The order matters: Finish still queries the handle, removal invalidates `message`,
            // and erasing destroys the Transfer along with the handle.
            _finished.push_back(_running.at(easy)->Finish(message->data.result));
            curl_multi_remove_handle(_multi, easy);
            _running.erase(easy);
        }
        return std::exchange(_finished, {});
    }

private:
    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::vector<Finished> _finished;
};

}  // namespace

std::unique_ptr<HttpDevice> MakeCurlHttpDevice() {
    return std::make_unique<CurlHttpDevice>();
}

}  // namespace Kestrune

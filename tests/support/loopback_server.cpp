/*
 * Runs an HTTP server on a thread of its own, with answers set by the test and a record of the
 * requests. The test's thread and the server's handlers meet in `State`, whose mutex guards the
 * answers, the requests and the stop flag. `RunFramesUntil` goes with it: it keeps the game's
 * frames running while a real answer is on its way.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "support/testing.h"

namespace Kestrune::Testing {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path, request.body, {request.headers.begin(), request.headers.end()}});
        // A copy, so a later `On` for the same path does not change an answer already under way.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // Waiting gives up the mutex, so other requests, `On` and `requests()` still get through
        // while this client hangs.
        if (answer.never) stopped.wait(lock, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    const auto serve = std::bind_front(&State::Serve, _state.get());
    // Both patterns match any path, so unknown ones also reach `Serve` and are recorded. A
    // connection carries one request, so idle ones do not hold up the stop.
    _state->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
    // The system picks a free port, so test runs side by side do not collide.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->mutex);
        // Handlers that wait must be woken before the thread is joined, or the join would not
        // return. The flag is set under the mutex so that none can miss it between its check and
        // its wait.
        _state->stopping = true;
    }
    _state->stopped.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::On(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void RunFramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        // Measured on the real clock, not the game's. A failed assertion leaves this function
        // only; the caller goes on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer came";
        RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace Kestrune::Testing

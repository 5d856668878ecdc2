#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune::Testing {

/// A real HTTP server on loopback that answers as it is told and remembers what it was asked.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        bool never = false;  ///< Keeps the client waiting for as long as the server runs.
    };
    struct Request {
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = {}) const;
    /// Other paths answer 404.
    void On(const std::string& path, Answer answer);
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames in step with real time, which the network needs, until `done`. Fails the test after ten seconds.
void RunFramesUntil(const std::function<bool()>& done);

}  // namespace Kestrune::Testing

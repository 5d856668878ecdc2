/*
 * Passes requests to the installed device and delivers answers from Poll, so that no handler runs
 * inside Send, even when there is no device.
 */
#include "engine/net/http.h"

#include "engine/core/log.h"

namespace Kestrune::Http {
namespace {

std::unique_ptr<HttpDevice> present;
std::vector<std::function<void()>> laterAnswers;

}  // namespace

void SetDevice(std::unique_ptr<HttpDevice> device) {
    present = std::move(device);
}

void Send(const HttpRequest& request, HttpHandler handler) {
    if (present) {
        present->Start(request, std::move(handler));
    } else {
        AnswerLater([handler = std::move(handler)] { handler({.error = "There is no network"}); });
    }
}

void AnswerLater(std::function<void()> answer) {
    laterAnswers.push_back(std::move(answer));
}

void Poll() {
    // The list is emptied before any answer runs. An answer that calls AnswerLater therefore adds
    // to a fresh list, served by the next Poll, and does not disturb this loop.
    for (const auto& answer : std::exchange(laterAnswers, {})) Log::Guarded("answer", answer);
    if (!present) return;
    for (const HttpDevice::Finished& finished : present->Poll()) {
        Log::Guarded("answer", [&] { finished.handler(finished.response); });
    }
}

}  // namespace Kestrune::Http

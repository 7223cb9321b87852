#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/Application.h"

namespace Testing {

/// The folder tests/data.
std::filesystem::path TestData();

/// Runs frames until `done`, however long the network takes; false when it gives up.
bool RunUntil(const std::function<bool()>& done);

/// A real server on loopback. It serves tests/data/video as "/video", and never answers "/stall".
class WebServer final {
public:
    enum class Kind { Plain, UntrustedTls };

    explicit WebServer(Kind kind = Kind::Plain);
    ~WebServer();

    std::string Url(const std::string& path = {}) const { return _origin + path; }

    /// These may be called again, to change the answer.
    void Handle(const std::string& path, httplib::Server::Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Holds requests for `path` until the server ends.
    void Stall(const std::string& path);

    std::vector<httplib::Request> Requests() const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _origin;
    mutable std::mutex _mutex;
    std::map<std::string, httplib::Server::Handler> _handlers;
    std::vector<httplib::Request> _requests;
    std::promise<void> _ending;
    std::shared_future<void> _ended = _ending.get_future();
    std::thread _thread;
};

}  // namespace Testing

/*
 * Runs an HTTP or HTTPS server on a thread of its own, for tests that load over the network. A
 * request is recorded, then goes to the handler set for its path, or else to the files under
 * /video. The mutex guards the handlers and the record, which the server's threads share with the
 * test.
 */
#include "tests/support/WebServer.h"

#include <fmt/core.h>
#include <openssl/x509.h>

#include <cstdlib>

namespace Testing {

namespace {

/// The machine's proxy cannot reach our loopback. Set before any thread starts, since a thread that reads the
/// environment while it changes can crash, and the video decoder reads it for every connection.
[[maybe_unused]] const bool NoProxy = setenv("no_proxy", "*", 1) == 0;

/// With a certificate that signs itself.
std::unique_ptr<httplib::Server> MakeTlsServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

std::filesystem::path TestData() {
    return TEST_DATA_FOLDER;
}

bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is checked before the deadline, and no frame runs when it already holds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::App().RunFrame();
    }
    return true;
}

WebServer::WebServer(Kind kind) : _server(kind == Kind::Plain ? std::make_unique<httplib::Server>() : MakeTlsServer()) {
    _server->set_mount_point("/video", TestData() / "video");
    _server->set_keep_alive_max_count(1);
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        if (!_handlers.contains(request.path)) return httplib::Server::HandlerResponse::Unhandled;
        // The handler is copied and then called without the lock. A stalled one would otherwise
        // hold the mutex until the server ends, and block other requests, Handle and Requests.
        const auto handler = _handlers[request.path];
        lock.unlock();
        handler(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    Stall("/stall");

    // The system picks a free port, and binding here makes it known before the thread starts to
    // listen.
    _origin = fmt::format("{}://127.0.0.1:{}", kind == Kind::Plain ? "http" : "https",
                          _server->bind_to_any_port("127.0.0.1"));
    // The constructor returns only once the server runs, so a test can send requests at once and
    // the destructor has a running server to stop.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Stalled handlers must be let go first: the server's thread ends only after they return, so
    // the join would wait for ever.
    _ending.set_value();
    _server->stop();
    _thread.join();
}

void WebServer::Handle(const std::string& path, httplib::Server::Handler handler) {
    const std::scoped_lock lock(_mutex);
    _handlers[path] = std::move(handler);
}

void WebServer::Answer(const std::string& path, std::string body, int status) {
    Handle(path, [body = std::move(body), status](const auto&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void WebServer::Redirect(const std::string& path, std::string location) {
    Handle(path, [location = std::move(location)](const auto&, auto& response) { response.set_redirect(location); });
}

void WebServer::Stall(const std::string& path) {
    Handle(path, [ended = _ended](const auto&, auto&) { ended.wait(); });
}

std::vector<httplib::Request> WebServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

}  // namespace Testing

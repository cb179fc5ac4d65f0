#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace henstorm::test {

/// A loopback HTTP server for one test, on an ephemeral port of 127.0.0.1: each path answers with a
/// status and a body set by the test, or never answers (until the server stops). It counts the GETs
/// of every path.
class LocalServer {
public:
    LocalServer() {
        // One request per connection: a connection kept open would hold up stop().
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Route route;
            {
                std::lock_guard lock(mutex_);
                ++gets_[request.path];
                auto found = routes_.find(request.path);
                if (found == routes_.end()) {
                    response.status = 404;
                    return;
                }
                route = found->second;
            }
            if (route.hang) {
                while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            response.status = route.status;
            response.set_content(route.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// `path` answers `status` with `body`.
    void Answer(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, std::move(body), false};
    }
    /// `path` never answers.
    void Hang(const std::string& path) {
        std::lock_guard lock(mutex_);
        routes_[path] = {200, "", true};
    }
    /// How many GETs of `path` arrived.
    int Gets(const std::string& path) {
        std::lock_guard lock(mutex_);
        return gets_[path];
    }
    /// "http://127.0.0.1:PORT" + `path`.
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    struct Route {
        int status = 200;
        std::string body;
        bool hang = false;
    };
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> gets_;
};

}  // namespace henstorm::test

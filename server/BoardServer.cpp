#include "BoardServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace nr::board {

BoardServer::BoardServer(const BoardService& service, int threads)
    : service_(service), http_(std::make_unique<httplib::Server>()) {
  int n = threads < 1 ? 1 : threads;
  http_->new_task_queue = [n] { return new httplib::ThreadPool(static_cast<size_t>(n)); };
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  // Each open connection holds a worker thread: idle ones are let go soon.
  http_->set_keep_alive_max_count(100);
  http_->set_keep_alive_timeout(2);
  // Every request is answered here, from the raw (still escaped) target.
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "GET" && req.method != "HEAD") {
      res.status = 405;
      res.set_content("method not allowed\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    BoardAnswer a = service_.Handle(req.target);
    res.status = a.status;
    res.set_content(a.body, "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  });
}

BoardServer::~BoardServer() = default;

int BoardServer::Bind(const std::string& host, int port) {
  int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  return bound;
}

void BoardServer::Run() {
  {
    std::lock_guard lock(mutex_);
    if (stopRequested_) return;
    runStarted_ = true;
  }
  http_->listen_after_bind();
  runFinished_ = true;
}

void BoardServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    if (!runStarted_) return;
  }
  // The server ignores a stop until its accept loop is running: wait for it to get there.
  while (!http_->is_running() && !runFinished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_->stop();
}

}  // namespace nr::board

/*
 * Passes GET jobs from the main thread to one worker and brings the replies back. Get puts a job
 * in queue_, WorkerLoop fetches it and moves it to done_, and DeliverAnswers takes it from there
 * and runs its callback. One mutex guards both queues, the outstanding count, the stop flag and
 * the pointer to the client in use; it is not held during network transfers or callbacks.
 */
#include "platform/services/HttpService.h"

#include <httplib.h>

#include <csignal>

#include "platform/core/Runtime.h"

namespace nr {

HttpService::HttpService(Runtime& rt) : rt_(rt) {
  // A service that closes its end while a request is written must fail that request, not end the
  // game with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  worker_ = std::thread([this] { WorkerLoop(); });
}

HttpService::~HttpService() {
  {
    // Setting stop_ and reading current_ under one lock leaves no gap: Fetch has either registered
    // its client, which is stopped here, or will see stop_ before it registers.
    std::lock_guard lock(mutex_);
    stop_ = true;
    if (current_) current_->stop();
  }
  wake_.notify_all();
  worker_.join();
}

bool HttpService::SplitUrl(const std::string& url, std::string& origin, std::string& path) {
  std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::string s = url.substr(0, scheme);
  if (s != "http" && s != "https") return false;
  std::size_t slash = url.find('/', scheme + 3);
  origin = url.substr(0, slash);
  path = slash == std::string::npos ? "/" : url.substr(slash);
  return origin.size() > scheme + 3;
}

void HttpService::Get(HttpGet request, Callback done) {
  rt_.RecordEvent("http", {{"method", "GET"}, {"url", request.shownUrl}});
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(request), std::move(done), {}});
    ++outstanding_;
  }
  wake_.notify_one();
}

std::size_t HttpService::outstanding() const {
  std::lock_guard lock(mutex_);
  return outstanding_;
}

void HttpService::DeliverAnswers() {
  std::deque<Job> ready;
  {
    // In play the frame never waits, not even for the lock: a busy worker delivers next frame.
    std::unique_lock lock(mutex_, std::defer_lock);
    if (waitForAnswers_) {
      lock.lock();
      // A job being fetched is in neither queue, so an empty queue_ is not enough. With two
      // requests made and one still in Fetch, done_ holds 1 against 2 outstanding and the wait
      // goes on.
      finished_.wait(lock, [&] { return queue_.empty() && done_.size() == outstanding_; });
    } else if (!lock.try_lock()) {
      return;
    }
    // The answers are taken out under the lock and their callbacks run after it is released, so a
    // callback can call Get, which locks the same mutex.
    ready.swap(done_);
    outstanding_ -= ready.size();
  }
  for (Job& j : ready) {
    nlohmann::json e = {{"method", "GET"}, {"url", j.request.shownUrl}};
    if (j.reply.error.empty()) {
      e["status"] = j.reply.status;
      e["bytes"] = j.reply.body.size();
    } else {
      e["error"] = j.reply.error;
    }
    rt_.RecordEvent("http", std::move(e));
    if (j.done) j.done(j.reply);
  }
}

void HttpService::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    job.reply = Fetch(job.request);
    lock.lock();
    done_.push_back(std::move(job));
    finished_.notify_all();
  }
}

HttpReply HttpService::Fetch(const HttpGet& request) {
  HttpReply reply;
  std::string origin, path;
  if (!SplitUrl(request.url, origin, path)) {
    reply.error = "not an http address";
    return reply;
  }
  httplib::Client client(origin);
  {
    std::lock_guard lock(mutex_);
    if (stop_) return reply;
    current_ = &client;
  }
  // Declared after client and therefore destroyed before it, so current_ never points to a dead
  // client, whichever way the function returns.
  struct Unregister {
    HttpService& s;
    ~Unregister() {
      std::lock_guard lock(s.mutex_);
      s.current_ = nullptr;
    }
  } unregister{*this};
  // Splits seconds into whole seconds and microseconds: 2.5 becomes 2 and 500000.
  auto seconds = [](double s, auto set) {
    double whole = s < 0 ? 0 : static_cast<double>(static_cast<long>(s));
    set(static_cast<time_t>(whole), static_cast<time_t>((s - whole) * 1e6));
  };
  seconds(request.connectTimeout, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
  seconds(request.readTimeout, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
  bool tooLarge = false;
  auto result = client.Get(path, [&](const char* data, size_t len) {
    if (reply.body.size() + len > kMaxBody) {
      tooLarge = true;
      return false;
    }
    reply.body.append(data, len);
    return true;
  });
  // Tested first, because refusing the data also makes the result a failure, whose own message
  // would hide the reason.
  if (tooLarge) {
    reply.body.clear();
    reply.error = "answer too large";
  } else if (!result) {
    reply.body.clear();
    reply.error = httplib::to_string(result.error());
  } else {
    reply.status = result->status;
  }
  return reply;
}

}  // namespace nr

#pragma once
// HTTP GET requests done on one worker thread, in the order they were made, so that nothing on
// the main thread waits for the network. Finished requests queue up; the runtime hands their
// answers to the callbacks on the main thread between frames (DeliverAnswers). Every request and
// every answer is an "http" event, written with the request's shown URL: callers put their
// secrets only in the real one.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Client;
}

namespace nr {

class Runtime;

struct HttpGet {
  std::string url;       // "http://host:port/path" (or https)
  std::string shownUrl;  // what the event log shows (secrets replaced)
  double connectTimeout = 5;
  double readTimeout = 10;
};

struct HttpReply {
  int status = 0;     // the HTTP status, 0 when no answer came
  std::string body;
  std::string error;  // why no answer came ("timed out", "connection refused"...), or empty
  bool ok() const { return error.empty() && status == 200; }
};

class HttpService {
 public:
  using Callback = std::function<void(const HttpReply&)>;
  static constexpr std::size_t kMaxBody = 1 << 20;

  explicit HttpService(Runtime& rt);
  // Stops the worker, cutting short a request under way; callbacks not yet delivered never run.
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  void Get(HttpGet request, Callback done);
  // Main thread, between frames: runs the callbacks of the requests that have finished.
  void DeliverAnswers();
  // Headless runs: DeliverAnswers first waits for every request made so far, so that an answer
  // always arrives in the frame after its request and runs stay reproducible.
  void SetWaitForAnswers(bool wait) { waitForAnswers_ = wait; }
  // Requests made and not yet delivered.
  std::size_t outstanding() const;

  // Splits "scheme://host[:port]/path" into "scheme://host[:port]" and "/path"; false when the
  // address is not http or https.
  static bool SplitUrl(const std::string& url, std::string& origin, std::string& path);

 private:
  struct Job {
    HttpGet request;
    Callback done;
    HttpReply reply;
  };
  void WorkerLoop();
  HttpReply Fetch(const HttpGet& request);

  Runtime& rt_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the worker: a job arrived or stop
  std::condition_variable finished_; // DeliverAnswers waiting for answers
  std::deque<Job> queue_;
  std::deque<Job> done_;
  std::size_t outstanding_ = 0;
  bool stop_ = false;
  httplib::Client* current_ = nullptr;  // the request under way, so that stopping can cut it short
  bool waitForAnswers_ = false;
  std::thread worker_;
};

}  // namespace nr

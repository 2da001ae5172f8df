/*
 * Builds the leaderboard's request URLs from the settings and the player's data, and sends them
 * through HttpService. Both AddScore and LoadScores first call FindService for the address and
 * time-outs, then Code for the board's access code, and send nothing if either is lacking. The
 * answer to a load arrives later through a callback, which changes the public fields only if the
 * component is still alive and no newer load has begun.
 */
#include "platform/services/LeaderboardClient.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/services/HttpService.h"
#include "platform/services/Settings.h"

namespace nr {

namespace {

// The service refuses longer names and texts; cut on a character boundary.
constexpr std::size_t kMaxFieldBytes = 100;

}  // namespace

void LeaderboardClient::Reflect(TypeBuilder<LeaderboardClient>& t) {
  t.Field("highScores", &LeaderboardClient::highScores)
      .Field("board", &LeaderboardClient::board)
      .Field("answered", &LeaderboardClient::answered)
      .Field("failed", &LeaderboardClient::failed)
      .Method("LoadScores", &LeaderboardClient::LoadScores)
      .Method("ClearHighScores", &LeaderboardClient::ClearHighScores);
}

LeaderboardClient* LeaderboardClient::GetSceneLeaderboard(const Scene& scene) {
  return scene.FindObjectOfType<LeaderboardClient>(true);
}

std::string LeaderboardClient::CleanField(const std::string& s) {
  std::string out;
  // Read as unsigned, the bytes of multi-byte UTF-8 characters are 0x80 or more and pass the
  // control-character test.
  for (unsigned char c : s) {
    if (c == '/' || c == '|' || c == '\\' || c < 0x20 || c == 0x7f) continue;
    out.push_back(static_cast<char>(c));
  }
  if (out.size() > kMaxFieldBytes) {
    // out[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte, the cut
    // would split a character, so it moves back. With a two-byte character at bytes 99 and 100,
    // the cut goes from 100 to 99 and the whole character is dropped.
    std::size_t cut = kMaxFieldBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xc0) == 0x80) --cut;
    out.resize(cut);
  }
  return out;
}

// Works byte by byte: a space becomes "%20", and a two-byte character with bytes C3 A9 becomes
// "%C3%A9".
std::string LeaderboardClient::EscapePathField(const std::string& s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

bool LeaderboardClient::FindService(Service& out) {
  Settings* settings = runtime().GetService<Settings>();
  HttpService* http = runtime().GetService<HttpService>();
  out.base = settings ? settings->GetString("leaderboard.baseUrl") : std::string();
  std::string origin, path;
  // Null settings leave the base empty and so end here, which is why settings can be used
  // unchecked further down.
  if (!http || out.base.empty() || !HttpService::SplitUrl(out.base, origin, path)) {
    runtime().LogError("leaderboard: the settings give no service address (leaderboard.baseUrl)");
    return false;
  }
  // The access code is appended directly to the base, so the base must end in a slash.
  if (out.base.back() != '/') out.base.push_back('/');
  out.connectTimeout = settings->GetNumber("leaderboard.connectTimeout", 5);
  out.readTimeout = settings->GetNumber("leaderboard.readTimeout", 10);
  return true;
}

// Gives an empty string whatever is missing or of the wrong type, and the callers take that as
// having no code.
std::string LeaderboardClient::Code(const std::string& boardName, const char* role) const {
  Settings* settings = runtime().GetService<Settings>();
  if (!settings) return {};
  const nlohmann::json* boards = settings->Find("leaderboard.boards");
  // The board name is a key of its own (not split at dots).
  if (!boards || !boards->is_object()) return {};
  auto it = boards->find(boardName);
  if (it == boards->end() || !it->is_object()) return {};
  auto code = it->find(role);
  if (code == it->end() || !code->is_string()) return {};
  // The code goes into the path as it is; one that needs escaping is not a code.
  const std::string& c = code->get_ref<const std::string&>();
  return EscapePathField(c) == c ? c : std::string();
}

bool LeaderboardClient::AddScore(const std::string& boardName, const std::string& playerName, int score, int seconds,
                                 const std::string& shortText) {
  Service svc;
  if (!FindService(svc)) return false;
  std::string code = Code(boardName, "private");
  if (code.empty()) {
    runtime().LogError("leaderboard: the settings give no write code for the board \"" + boardName + "\"");
    return false;
  }
  std::string rest = "/add-pipe/" + EscapePathField(CleanField(playerName)) + "/" + std::to_string(score) + "/" +
                     std::to_string(seconds) + "/" + EscapePathField(CleanField(shortText));
  HttpGet get{svc.base + code + rest, svc.base + "<private>" + rest, svc.connectTimeout, svc.readTimeout};
  // Nothing waits for the answer; a refusal is only worth a line in the log.
  Runtime& rt = runtime();
  // The callback captures the runtime and a copy of the board name, not this component, which may
  // be gone when the answer is delivered.
  runtime().GetService<HttpService>()->Get(std::move(get), [&rt, boardName](const HttpReply& reply) {
    if (!reply.ok()) {
      rt.LogError("leaderboard: the entry for the board \"" + boardName + "\" was not stored (" +
                  (reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error) + ")");
    }
  });
  return true;
}

void LeaderboardClient::LoadScores(const std::string& boardName) {
  // Raised before anything can fail, so even a load that ends at once makes older ones stale. If
  // load 1 is under way when load 2 starts, the answer to 1 finds loadSerial_ at 2 and is ignored.
  unsigned serial = ++loadSerial_;
  board = boardName;
  // highScores keeps its earlier text until a good answer replaces it, so this flag tells whether
  // the text belongs to the current load.
  answered = false;
  failed = false;
  Service svc;
  std::string code;
  if (FindService(svc)) {
    code = Code(boardName, "public");
    if (code.empty()) runtime().LogError("leaderboard: the settings give no read code for the board \"" + boardName + "\"");
  }
  if (code.empty()) {
    failed = true;
    return;
  }
  std::string url = svc.base + code + "/pipe/0/100";
  // A weak pointer lets the callback find out whether the component still exists without keeping
  // anything alive.
  std::weak_ptr<Alive> alive = alive_;
  runtime().GetService<HttpService>()->Get({url, url, svc.connectTimeout, svc.readTimeout},
                                           [this, alive, serial](const HttpReply& reply) {
                                             // The order matters: loadSerial_ is a member and may
                                             // be read only once alive_ is known to be there.
                                             if (alive.expired() || serial != loadSerial_) return;
                                             if (reply.ok()) {
                                               highScores = reply.body;
                                               answered = true;
                                             } else {
                                               failed = true;
                                             }
                                           });
}

// loadSerial_ stays as it is, so a load still under way can fill the fields again after this.
void LeaderboardClient::ClearHighScores() {
  highScores.clear();
  answered = false;
  failed = false;
}

// Dropping the only strong reference here makes pending load callbacks give up from this moment,
// even if the object's memory is freed later.
void LeaderboardClient::OnDestroy() { alive_.reset(); }

}  // namespace nr

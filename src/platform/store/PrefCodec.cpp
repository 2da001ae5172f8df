#include "platform/store/PrefCodec.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace nr::store {
namespace {

using nlohmann::json;

constexpr float kFloatMax = std::numeric_limits<float>::max();
// Doubles below this magnitude round to a finite float; from here on they would round to
// infinity (it lies halfway between the largest float and 2^128).
constexpr double kFloatRoundingLimit = 0x1.ffffffp127;
constexpr std::size_t kMaxQuotedLength = 40;   // keys and values shown in a message
constexpr std::size_t kMaxParserDetail = 200;  // the parser's explanation, which quotes input

// Rounds a double that is known to be below kFloatRoundingLimit in magnitude to the nearest
// float. Values just above the largest float round down to it; converting them with a plain
// cast would be out of range.
float RoundToFloat(double value) {
  if (std::fabs(value) > static_cast<double>(kFloatMax)) {
    return value > 0 ? kFloatMax : -kFloatMax;
  }
  return static_cast<float>(value);
}

std::string Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Cuts long text for a message, at a character boundary.
std::string Shortened(std::string_view text, std::size_t limit = kMaxQuotedLength) {
  if (text.size() <= limit) {
    return std::string(text);
  }
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return std::string(text.substr(0, cut)) + "...";
}

std::string Quoted(std::string_view key) { return "'" + Shortened(key) + "'"; }

std::string EncodeValue(const PrefValue& value) {
  struct Visitor {
    std::string operator()(std::int32_t v) const { return "{\"int\": " + std::to_string(v) + "}"; }
    std::string operator()(float v) const {
      return "{\"float\": " + Dump(json(FloatToJsonNumber(v))) + "}";
    }
    std::string operator()(const std::string& v) const { return "{\"string\": " + Dump(json(v)) + "}"; }
  };
  return std::visit(Visitor{}, value);
}

// "not valid JSON (...)" from a parser exception, without the library's error-code prefix.
std::string DescribeParseFailure(const json::exception& error) {
  std::string_view what = error.what();
  if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != what.npos) {
    what.remove_prefix(end + 2);
  }
  return "not valid JSON (" + Shortened(what, kMaxParserDetail) + ")";
}

// Reads the file text as a stream of parser events and builds the entries directly: no document
// tree, so the work grows linearly with the text, and nothing recurses on the nesting depth.
//
// The first problem with the shape of the contents is remembered while the rest of the text is
// still checked, so that a file which is not even valid JSON says so. Nesting deeper than
// kMaxDepth stops the reading at once (the format itself nests two levels).
class EntryReader final : public json::json_sax_t {
 public:
  static constexpr std::size_t kMaxDepth = 32;

  explicit EntryReader(PrefEntries& out) : out_(out) {}

  // The problem with the text, if any, once the parser has finished.
  std::optional<std::string> Problem() const {
    if (syntax_) return syntax_;
    if (tooDeep_) return "values nested more than " + std::to_string(kMaxDepth) + " levels deep";
    if (!sawTop_) return std::string("not valid JSON (the file is empty)");
    return shape_;
  }

  bool null() override { return Scalar(json(nullptr)); }
  bool boolean(bool v) override { return Scalar(json(v)); }
  bool number_integer(number_integer_t v) override { return Scalar(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(json(v)); }
  bool string(string_t& v) override { return Scalar(json(std::move(v))); }
  bool binary(binary_t&) override { return Scalar(json()); }  // not produced by the text parser

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& k) override {
    if (depth_ == 1) {
      key_ = std::move(k);
      members_ = 0;
      if (!shape_ && out_.count(key_) != 0) Fail("key " + Quoted(key_) + " appears more than once");
    } else if (depth_ == 2 && entryOpen_) {
      if (++members_ > 1) {
        FailEntry(" is not of the form {\"int\"|\"float\"|\"string\": value}, got an object of " +
                  std::to_string(members_) + " or more members");
      }
      type_ = std::move(k);
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const json::exception& error) override {
    syntax_ = DescribeParseFailure(error);
    return false;
  }

 private:
  // A value that is not an object or array, at the current depth.
  bool Scalar(const json& value) {
    if (!sawTop_) {
      sawTop_ = true;
      Fail(std::string("the top level is a JSON ") + value.type_name() + ", not an object");
    } else if (depth_ == 1) {
      FailEntry(" is not of the form {\"int\"|\"float\"|\"string\": value}, got " + Shortened(Dump(value)));
    } else if (depth_ == 2 && entryOpen_ && members_ == 1) {
      Decode(value);
    }
    return true;
  }

  bool Open(bool object) {
    if (!sawTop_) {
      sawTop_ = true;
      if (!object) Fail("the top level is a JSON array, not an object");
    } else if (depth_ == 1) {
      entryOpen_ = object;
      if (!object) FailEntry(" is not of the form {\"int\"|\"float\"|\"string\": value}, got an array");
    } else if (depth_ == 2 && entryOpen_ && members_ == 1) {
      Decode(json(), object ? "an object" : "an array");
    }
    if (++depth_ > kMaxDepth) {
      tooDeep_ = true;
      return false;
    }
    return true;
  }

  bool Close() {
    if (depth_ == 2 && entryOpen_) {
      if (members_ == 0) FailEntry(" is not of the form {\"int\"|\"float\"|\"string\": value}, got {}");
      entryOpen_ = false;
    }
    --depth_;
    return true;
  }

  // The entry's value: `value`, or, when `structured` names one, an object or array.
  void Decode(const json& value, const char* structured = nullptr) {
    const std::string got = structured ? std::string(structured) : Shortened(Dump(value));
    if (type_ == "int") {
      if (structured || !value.is_number_integer()) return FailEntry(": \"int\" needs a whole number, got " + got);
      constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
      constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
      const bool inRange = value.is_number_unsigned()
                               ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                               : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
      if (!inRange) return FailEntry(": int " + Dump(value) + " is out of 32-bit range");
      return Store(static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    if (type_ == "float") {
      if (structured || !value.is_number()) return FailEntry(": \"float\" needs a number, got " + got);
      const double number = value.get<double>();
      if (!(std::fabs(number) < kFloatRoundingLimit)) {
        return FailEntry(": float " + Dump(value) + " is out of 32-bit float range");
      }
      return Store(RoundToFloat(number));
    }
    if (type_ == "string") {
      if (structured || !value.is_string()) return FailEntry(": \"string\" needs a string, got " + got);
      return Store(value.get<std::string>());
    }
    FailEntry(" has unknown type " + Quoted(type_) + " (expected \"int\", \"float\" or \"string\")");
  }

  void Store(PrefValue value) {
    if (!shape_) out_.emplace(key_, std::move(value));
  }
  void FailEntry(const std::string& problem) { Fail("entry " + Quoted(key_) + problem); }
  void Fail(std::string problem) {
    if (!shape_) shape_ = std::move(problem);
  }

  PrefEntries& out_;
  std::size_t depth_ = 0;
  bool sawTop_ = false;
  bool entryOpen_ = false;  // inside a top-level member whose value is an object
  std::size_t members_ = 0;
  std::string key_, type_;
  std::optional<std::string> syntax_, shape_;
  bool tooDeep_ = false;
};

}  // namespace

double FloatToJsonNumber(float value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0.0;
  if (written.ec == std::errc{} &&
      std::from_chars(buffer, written.ptr, shortest).ec == std::errc{} &&
      std::fabs(shortest) < kFloatRoundingLimit &&
      std::bit_cast<std::uint32_t>(RoundToFloat(shortest)) == std::bit_cast<std::uint32_t>(value)) {
    return shortest;
  }
  return static_cast<double>(value);  // exact, so it always reads back as `value`
}

float MakeStorableFloat(float value) {
  if (std::isnan(value)) {
    return 0.0f;
  }
  if (std::isinf(value)) {
    return std::copysign(kFloatMax, value);
  }
  return value;
}

nlohmann::json EntriesToJson(const PrefEntries& entries) {
  json result = json::object();
  for (const auto& [key, value] : entries) {
    json entry = json::object();
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      entry["int"] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      entry["float"] = FloatToJsonNumber(*f);
    } else {
      entry["string"] = std::get<std::string>(value);
    }
    result[key] = std::move(entry);
  }
  return result;
}

std::string EncodeEntries(const PrefEntries& entries) {
  std::vector<const PrefEntries::value_type*> sorted;
  sorted.reserve(entries.size());
  for (const auto& entry : entries) {
    sorted.push_back(&entry);
  }
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string text = "{";
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    text += i == 0 ? "\n  " : ",\n  ";
    text += Dump(json(sorted[i]->first));
    text += ": ";
    text += EncodeValue(sorted[i]->second);
  }
  text += sorted.empty() ? "}\n" : "\n}\n";
  return text;
}

std::optional<std::string> DecodeEntries(std::string_view text, PrefEntries& out) {
  out.clear();
  PrefEntries entries;
  EntryReader reader(entries);
  json::sax_parse(text.begin(), text.end(), &reader);
  if (auto problem = reader.Problem()) {
    return problem;
  }
  out = std::move(entries);
  return std::nullopt;
}

}  // namespace nr::store

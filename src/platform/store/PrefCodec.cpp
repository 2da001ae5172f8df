#include "platform/store/PrefCodec.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>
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

// Decodes one entry. Returns the problem, if any, as text that follows the entry's name.
std::optional<std::string> DecodeEntry(const json& entry, PrefValue& out) {
  if (!entry.is_object() || entry.size() != 1) {
    return std::string(" is not of the form {\"int\"|\"float\"|\"string\": value}, got ") +
           Shortened(Dump(entry));
  }
  const auto member = entry.begin();
  const std::string& type = member.key();
  const json& value = member.value();
  if (type == "int") {
    if (!value.is_number_integer()) {
      return ": \"int\" needs a whole number, got " + Shortened(Dump(value));
    }
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                             : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!inRange) {
      return ": int " + Dump(value) + " is out of 32-bit range";
    }
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
    return std::nullopt;
  }
  if (type == "float") {
    if (!value.is_number()) {
      return ": \"float\" needs a number, got " + Shortened(Dump(value));
    }
    const double number = value.get<double>();
    if (!(std::fabs(number) < kFloatRoundingLimit)) {
      return ": float " + Dump(value) + " is out of 32-bit float range";
    }
    out = RoundToFloat(number);
    return std::nullopt;
  }
  if (type == "string") {
    if (!value.is_string()) {
      return ": \"string\" needs a string, got " + Shortened(Dump(value));
    }
    out = value.get<std::string>();
    return std::nullopt;
  }
  return " has unknown type " + Quoted(type) + " (expected \"int\", \"float\" or \"string\")";
}

// "not valid JSON (...)" from a parser exception, without the library's error-code prefix.
std::string DescribeParseFailure(const json::exception& error) {
  std::string_view what = error.what();
  if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != what.npos) {
    what.remove_prefix(end + 2);
  }
  return "not valid JSON (" + Shortened(what, kMaxParserDetail) + ")";
}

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
  // The parser keeps only the last of repeated keys; spot them so that no value is silently dropped.
  std::unordered_set<std::string> seen;
  std::optional<std::string> repeated;
  const json::parser_callback_t watchKeys = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 1 && event == json::parse_event_t::key && !repeated) {
      const auto& key = parsed.get_ref<const std::string&>();
      if (!seen.insert(key).second) {
        repeated = key;
      }
    }
    return true;
  };
  json document;
  try {
    document = json::parse(text.begin(), text.end(), watchKeys);
  } catch (const json::exception& error) {
    return DescribeParseFailure(error);
  }
  if (!document.is_object()) {
    return std::string("the top level is a JSON ") + document.type_name() + ", not an object";
  }
  if (repeated) {
    return "key " + Quoted(*repeated) + " appears more than once";
  }
  PrefEntries entries;
  entries.reserve(document.size());
  for (auto it = document.begin(); it != document.end(); ++it) {
    PrefValue value;
    if (auto problem = DecodeEntry(it.value(), value)) {
      return "entry " + Quoted(it.key()) + *problem;
    }
    entries.emplace(it.key(), std::move(value));
  }
  out = std::move(entries);
  return std::nullopt;
}

}  // namespace nr::store

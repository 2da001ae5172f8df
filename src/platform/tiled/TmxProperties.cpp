/*
 * Finds custom properties by name with a linear scan and leaves the conversion to TmxProperty. The
 * typed getters share one path: Find, then the matching As accessor, then the fallback when either
 * yields nothing.
 */
#include "platform/tiled/TmxProperties.h"

namespace nr {

// The pointer refers into items_, so it must not outlive this object or a change to it.
const TmxProperty* TmxProperties::Find(std::string_view name) const {
    for (const TmxProperty& item : items_) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::string TmxProperties::GetString(std::string_view name, std::string_view fallback) const {
    const TmxProperty* p = Find(name);
    return std::string(p ? std::string_view(p->value) : fallback);
}

int TmxProperties::GetInt(std::string_view name, int fallback) const {
    const TmxProperty* p = Find(name);
    return p ? p->AsInt().value_or(fallback) : fallback;
}

double TmxProperties::GetFloat(std::string_view name, double fallback) const {
    const TmxProperty* p = Find(name);
    return p ? p->AsFloat().value_or(fallback) : fallback;
}

bool TmxProperties::GetBool(std::string_view name, bool fallback) const {
    const TmxProperty* p = Find(name);
    return p ? p->AsBool().value_or(fallback) : fallback;
}

// A property of another type also gives 0, just like a missing or unset one.
int TmxProperties::GetObjectId(std::string_view name) const {
    const TmxProperty* p = Find(name);
    return p ? p->AsObjectId().value_or(0) : 0;
}

} // namespace nr

#pragma once
// The fixture maps of tests/data/tiled/forms (made by make_forms.py): one map in every form Tiled
// saves. The map tests and the level tests run over the same list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace nr::test {

inline auto TiledForms() {
    return ::testing::Values("blocks_base64.tmx", "blocks_zlib.tmx", "blocks_gzip.tmx", "blocks_zstd.tmx", "blocks_xml.tmx",
                             "blocks_infinite_csv.tmx", "blocks_infinite_zlib.tmx", "blocks_infinite_zstd.tmx");
}

// "blocks_infinite_zlib.tmx" -> "infinite_zlib".
inline std::string TiledFormName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string name = std::filesystem::path(info.param).stem().string();
    return name.substr(name.find('_') + 1);
}

}  // namespace nr::test

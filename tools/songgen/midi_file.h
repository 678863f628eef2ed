// Standard MIDI file (format 1) writer.
#pragma once

#include "arrange.h"

#include <filesystem>

namespace song {

void writeMidi(const std::filesystem::path& path, const Song& s, const Arrangement& a);

} // namespace song

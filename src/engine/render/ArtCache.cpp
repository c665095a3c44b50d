#include "engine/render/ArtCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'V', 'D', 'A', 'R', 'T', '0', '0', '1'};

// Written in the machine's own byte order: the cache never leaves the machine.
struct Header {
  std::array<char, 8> magic = kMagic;
  uint32_t version = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  // Fills the four bytes that would otherwise be padding before the 8-byte checksum, so the header
  // is written with no unset bytes.
  uint32_t reserved = 0;
  uint64_t checksum = 0;
};

fs::path& Folder() {
  // Made on first use, so it is ready even for code that runs during static initialisation.
  static fs::path folder;
  return folder;
}

// Eight bytes at a time: a flipped or lost byte shows, at a small share of reading the file.
uint64_t Checksum(const Header& header, const Bitmap& bitmap) {
  uint64_t hash = 0xcbf29ce484222325ull ^ header.version;
  auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * 0x100000001b3ull; };
  // The sides are mixed in as well, so that the same bytes shaped 2x8 and 8x2 give different sums.
  mix((uint64_t{header.width} << 32) | header.height);
  // Counts pixel bytes only: the padding a surface may have after each row is neither hashed nor
  // stored.
  const size_t row = static_cast<size_t>(bitmap.width()) * 4;
  for (int y = 0; y < bitmap.height(); ++y) {
    const uint8_t* pixels = bitmap.Row(y);
    size_t i = 0;
    for (uint64_t word; i + 8 <= row; i += 8) {
      std::memcpy(&word, pixels + i, 8);
      mix(word);
    }
    // An odd width leaves four bytes over: a row 3 pixels wide is 12 bytes, one word and four
    // single bytes.
    for (; i < row; ++i) mix(pixels[i]);
  }
  return hash;
}

Bitmap Read(const fs::path& path, uint32_t version) {
  std::ifstream in(path, std::ios::binary);
  Header header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return {};
  if (header.magic != kMagic || header.version != version) return {};
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  // The size is checked before memory is set aside for the pixels, so a damaged width or height is
  // caught early. A 2x2 image needs 32 + 16 = 48 bytes.
  if (error || size != sizeof header + uintmax_t{header.width} * header.height * 4) return {};
  Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
  // Bitmap refuses sides of zero or beyond its limit and comes back empty.
  if (bitmap.empty()) return {};
  const std::streamsize row = std::streamsize(header.width) * 4;
  for (int y = 0; y < bitmap.height(); ++y) {
    if (!in.read(reinterpret_cast<char*>(bitmap.Row(y)), row)) return {};
  }
  if (Checksum(header, bitmap) != header.checksum) return {};
  return bitmap;
}

// Written whole or not at all: a reader never sees half an entry.
void Write(const fs::path& path, uint32_t version, const Bitmap& bitmap) {
  Header header;
  header.version = version;
  header.width = static_cast<uint32_t>(bitmap.width());
  header.height = static_cast<uint32_t>(bitmap.height());
  header.checksum = Checksum(header, bitmap);
  // Not synced: an entry lost to a power cut is only drawn again, and a launch need not wait
  // for the disk.
  const bool written =
      AtomicFile::Write(path,
                        [&](std::ostream& out) {
                          out.write(reinterpret_cast<const char*>(&header), sizeof header);
                          const std::streamsize row = std::streamsize(header.width) * 4;
                          for (int y = 0; y < bitmap.height(); ++y) {
                            out.write(reinterpret_cast<const char*>(bitmap.Row(y)), row);
                          }
                        },
                        {.sync = false});
  if (!written) Log::Debug("art cache: cannot keep " + path.string());
}

}  // namespace

void ArtCache::UseFolder(fs::path folder) { Folder() = std::move(folder); }

const fs::path& ArtCache::folder() { return Folder(); }

fs::path ArtCache::EntryPath(const std::string& name) { return Folder() / (name + ".art"); }

Bitmap ArtCache::Load(const std::string& name, uint32_t version, const Draw& draw) {
  if (Folder().empty()) return draw();
  const fs::path path = EntryPath(name);
  if (Bitmap kept = Read(path, version); !kept.empty()) return kept;
  Bitmap drawn = draw();
  // An empty drawing is not kept, so the next Load tries to draw it again.
  if (!drawn.empty()) Write(path, version, drawn);
  return drawn;
}

}  // namespace engine

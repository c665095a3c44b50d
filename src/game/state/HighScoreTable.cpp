// The high-score table's file: a header with its format, then each run's line and its replay as a
// counted stretch of bytes, so that a replay can hold anything; a file cut short, out of order or
// of another format is refused, and moved aside rather than written over.

#include "game/state/HighScoreTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"

namespace game {

namespace {

constexpr const char* kMagic = "varrowdeck high scores";
// Raised whenever the layout of the file changes; the game's own version goes with each replay.
constexpr const char* kFormat = "format 1";
constexpr const char* kDamaged = "The high-score table is damaged and cannot be shown.";
constexpr const char* kOtherVersion =
    "The high-score table was kept by another version of the game and cannot be shown.";

// Reads the text line by line, and a counted stretch of bytes where a replay lies.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  std::optional<std::string> Line() {
    const size_t end = text_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string line(text_.substr(0, end));
    text_.remove_prefix(end + 1);
    return line;
  }
  std::optional<std::string> Bytes(size_t count) {
    if (text_.size() < count + 1 || text_[count] != '\n') return std::nullopt;
    std::string bytes(text_.substr(0, count));
    text_.remove_prefix(count + 1);
    return bytes;
  }
  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

// "WORD NUMBER": the number.
template <typename T>
std::optional<T> Counted(const std::optional<std::string>& line, const std::string& word) {
  if (!line || line->rfind(word + " ", 0) != 0) return std::nullopt;
  return engine::WholeNumber<T>(line->substr(word.size() + 1));
}

// "entry SCORE DISTANCE KILLS CAR DATE", the date being the rest of the line.
std::optional<HighScoreTable::Entry> ReadEntry(const std::optional<std::string>& line) {
  if (!line || line->rfind("entry ", 0) != 0) return std::nullopt;
  std::istringstream words(line->substr(6));
  HighScoreTable::Entry entry;
  for (int* field : {&entry.score, &entry.distance, &entry.kills, &entry.car}) {
    std::string word;
    auto value = words >> word ? engine::WholeNumber<int>(word) : std::nullopt;
    if (!value || *value < 0) return std::nullopt;
    *field = *value;
  }
  words.get();
  std::getline(words, entry.date);
  if (!engine::Clock::Parse(entry.date)) return std::nullopt;
  return entry;
}

}  // namespace

std::optional<HighScoreTable> HighScoreTable::Load(std::string& why) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::exists(Path(), error)) return HighScoreTable{};
  // A table there that cannot be opened is refused like a damaged one, never taken for none.
  std::ifstream in(Path(), std::ios::binary);
  if (!in) {
    why = kDamaged;
    return std::nullopt;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return Parse(text, why);
}

std::optional<HighScoreTable> HighScoreTable::Parse(std::string_view text, std::string& why) {
  Reader reader(text);
  const auto magic = reader.Line();
  if (magic && *magic == kMagic) {
    const auto format = reader.Line();
    if (format && *format != kFormat && format->rfind("format ", 0) == 0) {
      why = kOtherVersion;
      return std::nullopt;
    }
    HighScoreTable table;
    const auto count = format ? Counted<size_t>(reader.Line(), "entries") : std::nullopt;
    for (size_t i = 0; count && *count <= kKept && i < *count; ++i) {
      auto entry = ReadEntry(reader.Line());
      auto bytes = Counted<size_t>(reader.Line(), "replay");
      auto replay = bytes ? reader.Bytes(*bytes) : std::nullopt;
      // Best first: a table out of order was not written by the game.
      if (!entry || !replay || (i > 0 && table.entries_.back().score < entry->score)) break;
      table.entries_.push_back(std::move(*entry));
      table.replays_.push_back(std::move(*replay));
    }
    if (count && table.entries_.size() == *count && reader.AtEnd()) return table;
  }
  why = kDamaged;
  return std::nullopt;
}

std::optional<HighScoreTable> HighScoreTable::ToAddTo() {
  std::string why;
  if (auto kept = Load(why)) return kept;
  const std::filesystem::path refused = Path().string() + ".refused";
  std::filesystem::path aside = refused;
  for (int n = 2; std::filesystem::exists(aside); ++n)
    aside = refused.string() + "-" + std::to_string(n);
  std::error_code error;
  std::filesystem::rename(Path(), aside, error);
  if (error) {
    engine::Log::Warn("cannot move the refused high-score table aside: " + error.message());
    return std::nullopt;
  }
  engine::Log::Warn(why + " It is kept as " + aside.string() + "; a new table starts.");
  return HighScoreTable{};
}

std::string HighScoreTable::Text() const {
  std::string text =
      std::string(kMagic) + "\n" + kFormat + "\nentries " + std::to_string(entries_.size()) + "\n";
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    text += "entry " + std::to_string(e.score) + " " + std::to_string(e.distance) + " " +
            std::to_string(e.kills) + " " + std::to_string(e.car) + " " + e.date + "\n";
    text += "replay " + std::to_string(replays_[i].size()) + "\n" + replays_[i] + "\n";
  }
  return text;
}

bool HighScoreTable::Save() const {
  return !folder.empty() && engine::AtomicFile::Write(Path(), Text());
}

bool HighScoreTable::Takes(int score) const {
  return score > 0 && (entries_.size() < kKept || entries_.back().score < score);
}

bool HighScoreTable::Insert(Entry entry, std::string replay) {
  if (!Takes(entry.score)) return false;
  const auto place = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& kept) { return kept.score < entry.score; });
  const auto index = place - entries_.begin();
  entries_.insert(place, std::move(entry));
  replays_.insert(replays_.begin() + index, std::move(replay));
  if (entries_.size() > kKept) {
    entries_.pop_back();
    replays_.pop_back();
  }
  return true;
}

}  // namespace game

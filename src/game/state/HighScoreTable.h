#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The ten best runs, best first, each with the replay that plays it again. The replays are kept
// as the text the run's recorder writes: the table only carries them. One file beside the save,
// written whole or not at all.
class HighScoreTable {
 public:
  static constexpr const char* kFileName = "high-scores.table";
  static constexpr size_t kKept = 10;
  // The data folder; nothing is kept while it is empty.
  static inline std::filesystem::path folder;

  struct Entry {
    int score = 0;
    int distance = 0;  // metres
    int kills = 0;     // the kill score
    int car = 1;
    std::string date;  // local, "yyyy/MM/dd HH:mm:ss"
    bool operator==(const Entry&) const = default;
  };

  static std::filesystem::path Path() { return folder.empty() ? folder : folder / kFileName; }
  // The kept table, empty while there is no file; nothing, with why set to a short line for the
  // player, when the file is damaged or was written by another version of the table.
  static std::optional<HighScoreTable> Load(std::string& why);
  static std::optional<HighScoreTable> Parse(std::string_view text, std::string& why);
  // The table to add a run to: the kept one, or a fresh one once a refused file has been moved
  // aside (never written over). Nothing when the refused file cannot be moved.
  static std::optional<HighScoreTable> ToAddTo();
  std::string Text() const;
  // False when it could not be written; the old file is then as it was.
  bool Save() const;

  const std::vector<Entry>& Entries() const { return entries_; }
  const std::string& Replay(size_t index) const { return replays_.at(index); }
  // A run is kept when it beats the tenth; while fewer are kept, any score above none.
  bool Takes(int score) const;
  // Puts the run below those that scored as much or more, the eleventh dropping out. False,
  // keeping nothing, when the table does not take it.
  bool Insert(Entry entry, std::string replay);

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> replays_;
};

}  // namespace game

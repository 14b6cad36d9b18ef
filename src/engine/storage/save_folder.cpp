/*
 * Replaces a set of JSON documents on disk atomically by way of a journal. Commit writes the
 * changed documents and a manifest to a temporary folder, which Journal renames into place; from
 * then on the commit counts, and Apply copies it over the current files after saving the replaced
 * commit as the previous one. Recover must succeed before anything is committed: it lets Settle
 * finish or drop interrupted work, loads the documents and falls back to Restore when they do not
 * match their checksums. The unsettled_ flag stays set while the disk may differ from memory, and
 * makes the next Commit recover first.
 */
#include "engine/storage/save_folder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/json.h"

namespace engine {
namespace {
constexpr const char* MANIFEST = "commit.manifest";
constexpr const char* PREVIOUS = "previous";
constexpr const char* PREVIOUS_NEW = "previous.new";
constexpr const char* PREVIOUS_OLD = "previous.old";
constexpr const char* INCOMING = "incoming";
constexpr const char* JOURNAL = "journal";
constexpr const char* DAMAGED = "damaged";
constexpr const char* TEMPORARY = ".tmp";
constexpr const char* DOCUMENT = ".json";

std::string Checksum(std::string_view text) {
  // FNV-1a: enough to tell a torn or altered file from the one that was written.
  constexpr uint64_t OFFSET = 14695981039346656037ull;
  constexpr uint64_t PRIME = 1099511628211ull;
  uint64_t h = OFFSET;
  // The unsigned char keeps bytes above 127 from being sign-extended before the xor; the
  // multiplication wraps modulo 2^64 by design. The result is padded to 16 hex digits, so
  // checksums compare as text.
  for (unsigned char c : text) h = (h ^ c) * PRIME;
  return fmt::format("{:016x}", h);
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
}  // namespace

SaveFolder::SaveFolder(FileSystem& files, FileSystem::Path folder) : files_(files), folder_(std::move(folder)) {}

FileSystem::Path SaveFolder::Doc(const FileSystem::Path& in, const std::string& id) const { return in / (id + DOCUMENT); }

std::string SaveFolder::Encode(const Manifest& m) const {
  Json j;
  j["generation"] = m.generation;
  j["base"] = m.base;
  // The reference must be used up before "changed" is added below, since a new member can move the
  // others in memory.
  Json& sums = j["documents"] = Json::MakeObject();
  for (auto& [id, sum] : m.checksums) sums[id] = sum;
  Json& changed = j["changed"] = Json::MakeArray();
  for (auto& id : m.changed) changed.Push(id);
  return j.Dump(true);
}

// The manifest passed in is left alone unless the text has a numeric generation and an object of
// documents. A missing base reads as -1 and a missing list of changes as empty.
bool SaveFolder::Decode(const std::string& text, Manifest& m) const {
  auto j = Json::Parse(text);
  if (!j || !(*j)["generation"].IsNumber() || (*j)["documents"].GetType() != Json::Type::Object) return false;
  m = {};
  m.generation = (*j)["generation"].AsUInt();
  m.base = (*j)["base"].AsInt(-1);
  for (auto& [id, sum] : (*j)["documents"].Members()) m.checksums[id] = sum.AsString();
  for (auto& id : (*j)["changed"].Elements()) m.changed.push_back(id.AsString());
  return true;
}

bool SaveFolder::ReadManifest(const FileSystem::Path& file, Manifest& m) {
  auto text = files_.Read(file);
  return text && Decode(*text, m);
}

// Goes on after a bad document so that `bad` names each one. The good ones are in `out` even when
// the result is false, so callers must check it before using them as a commit.
bool SaveFolder::ReadCommit(const FileSystem::Path& in, const Manifest& m, Documents& out,
                            std::vector<std::string>* bad) {
  bool whole = true;
  for (auto& [id, sum] : m.checksums) {
    auto text = files_.Read(Doc(in, id));
    if (text && Checksum(*text) == sum && Json::Parse(*text)) {
      out[id] = std::move(*text);
      continue;
    }
    whole = false;
    if (bad) bad->push_back(id);
  }
  return whole;
}

// Goes one level deep: Remove takes files and empty folders, so a subfolder with content makes
// this fail. A folder that is already gone counts as success, which lets an interrupted removal be
// repeated.
bool SaveFolder::RemoveTree(const FileSystem::Path& folder) {
  if (!files_.Exists(folder)) return true;
  for (auto& name : files_.List(folder))
    if (!files_.Remove(folder / name)) return false;
  return files_.Remove(folder);
}

bool SaveFolder::WriteCommit(const FileSystem::Path& in, const Manifest& m, const Documents& docs,
                             const std::string& manifestName) {
  if (!files_.MakeFolder(in)) return false;
  for (auto& [id, text] : docs)
    if (!files_.WriteDurably(Doc(in, id), text)) return false;
  // The manifest goes last: a folder whose manifest reads is complete.
  return files_.WriteDurably(in / manifestName, Encode(m)) && files_.SyncFolder(in);
}

// Brings the folder back to a state without half-done work. Each step can be repeated, so a
// failure or crash in here is handled by running it again.
bool SaveFolder::Settle() {
  unsettled_ = true;
  // Without the rename to journal/ the commit never became durable, so it is dropped.
  if (!RemoveTree(folder_ / INCOMING)) return false;
  // An interrupted swap of the previous commit: the new one is complete once its manifest reads.
  Manifest made;
  // With previous/ missing, the crash fell between the two renames in Apply, and the finished copy
  // takes its place. If previous/ still exists, the copy is discarded below and Apply makes it
  // again from the journal's base.
  if (!files_.Exists(folder_ / PREVIOUS) && files_.Exists(folder_ / PREVIOUS_NEW) &&
      ReadManifest(folder_ / PREVIOUS_NEW / MANIFEST, made) &&
      !files_.Rename(folder_ / PREVIOUS_NEW, folder_ / PREVIOUS))
    return false;
  if (!RemoveTree(folder_ / PREVIOUS_NEW) || !RemoveTree(folder_ / PREVIOUS_OLD)) return false;
  if (files_.Exists(folder_ / JOURNAL)) {
    Manifest journal;
    if (ReadManifest(folder_ / JOURNAL / MANIFEST, journal)) {
      if (!Apply(journal)) return false;
    } else if (!RemoveTree(folder_ / JOURNAL)) {  // its manifest goes first when it is cleared: it was applied
      return false;
    }
  }
  unsettled_ = false;
  return true;
}

// The rename is the point of no return: before it Settle throws the commit away, after it Settle
// completes it. The journal folder must be gone by now, which Settle sees to.
bool SaveFolder::Journal(const Manifest& m, const Documents& carried) {
  return RemoveTree(folder_ / INCOMING) && WriteCommit(folder_ / INCOMING, m, carried, MANIFEST) &&
         files_.Rename(folder_ / INCOMING, folder_ / JOURNAL) && files_.SyncFolder(folder_);
}

// Can run again from the start after an interruption, because the journal keeps all the changed
// texts until the new manifest is durable.
bool SaveFolder::Apply(const Manifest& m) {
  // Keep the commit being replaced as the previous one, unless that was done before an interruption.
  Manifest previous;
  // With base 7 and a previous commit of generation 7, an earlier run already made the copy. The
  // main folder may then mix documents of 7 and 8, so it must not be read as the base again.
  bool kept = ReadManifest(folder_ / PREVIOUS / MANIFEST, previous) && static_cast<int64_t>(previous.generation) == m.base;
  if (m.base >= 0 && !kept) {
    Manifest base;
    Documents docs;
    bool hasBase = files_.Exists(folder_ / MANIFEST);
    // The first commit has base 0 and no manifest on disk; an empty commit of generation 0 is then
    // kept as the previous one.
    bool readable = !hasBase || (ReadManifest(folder_ / MANIFEST, base) &&
                                 static_cast<int64_t>(base.generation) == m.base && ReadCommit(folder_, base, docs, nullptr));
    if (readable) {
      base.changed.clear();
      base.base = -1;
      if (!RemoveTree(folder_ / PREVIOUS_NEW) || !WriteCommit(folder_ / PREVIOUS_NEW, base, docs, MANIFEST)) return false;
      // The old previous commit is moved out of the way, not deleted, so a whole copy exists under
      // some name at each moment of the swap.
      if (files_.Exists(folder_ / PREVIOUS) &&
          (!RemoveTree(folder_ / PREVIOUS_OLD) || !files_.Rename(folder_ / PREVIOUS, folder_ / PREVIOUS_OLD)))
        return false;
      if (!files_.Rename(folder_ / PREVIOUS_NEW, folder_ / PREVIOUS) || !files_.SyncFolder(folder_) ||
          !RemoveTree(folder_ / PREVIOUS_OLD))
        return false;
    }
  }

  for (auto& id : m.changed) {
    auto text = files_.Read(Doc(folder_ / JOURNAL, id));
    if (!text) return false;
    auto sum = m.checksums.find(id);
    if (sum == m.checksums.end() || Checksum(*text) != sum->second) {
      RemoveTree(folder_ / JOURNAL);  // rotten on the disk: the commit is lost, the one before stands
      return false;
    }
    // Writing beside the target and renaming over it means a crash leaves the old or the new text,
    // never a torn file.
    FileSystem::Path temporary = Doc(folder_, id).string() + TEMPORARY;
    if (!files_.WriteDurably(temporary, *text) || !files_.Rename(temporary, Doc(folder_, id))) return false;
  }
  // Documents that the commit does not list, and leftovers of interrupted writes, go.
  for (auto& name : files_.List(folder_)) {
    // The 5 is the length of ".json": "hero.json" is looked up as "hero". The manifest has neither
    // ending and survives.
    bool document = EndsWith(name, DOCUMENT) && !m.checksums.contains(name.substr(0, name.size() - 5));
    if ((document || EndsWith(name, TEMPORARY)) && !files_.Remove(folder_ / name)) return false;
  }
  Manifest now = m;
  now.changed.clear();
  FileSystem::Path temporary = (folder_ / MANIFEST).string() + TEMPORARY;
  // The manifest is replaced after the documents it vouches for, and synced before the journal
  // goes.
  if (!files_.WriteDurably(temporary, Encode(now)) || !files_.Rename(temporary, folder_ / MANIFEST) ||
      !files_.SyncFolder(folder_))
    return false;
  // Removing the manifest first marks the journal as applied; otherwise a crash during the removal
  // would leave one that asks for texts already deleted.
  return files_.Remove(folder_ / JOURNAL / MANIFEST) && RemoveTree(folder_ / JOURNAL) && files_.SyncFolder(folder_);
}

bool SaveFolder::Recover() {
  damaged_.clear();
  current_.clear();
  if (!files_.MakeFolder(folder_) || !Settle()) return false;
  // Settle cleared the flag, but memory does not match the disk until the documents are loaded.
  unsettled_ = true;
  Manifest m;
  if (!files_.Exists(folder_ / MANIFEST)) {
    if (files_.Exists(folder_ / PREVIOUS)) {
      damaged_.push_back("manifest");
      return Restore();
    }
    manifest_ = {};
    generation_ = 0;
    unsettled_ = false;
    return true;  // nothing saved yet
  }
  if (!ReadManifest(folder_ / MANIFEST, m)) {
    damaged_.push_back("manifest");
    return Restore();
  }
  // Remembered even if the documents turn out bad, so that Restore picks a number above the
  // damaged commit.
  generation_ = std::max(generation_, m.generation);
  if (!ReadCommit(folder_, m, current_, &damaged_)) return Restore();
  manifest_ = m;
  generation_ = m.generation;
  unsettled_ = false;
  return true;
}

bool SaveFolder::Restore() {
  // Move the whole commit that did not read aside, untouched, then bring the previous one back whole.
  FileSystem::Path aside = NewDamagedFolder();
  if (aside.empty()) return false;
  for (auto& name : files_.List(folder_))
    if ((EndsWith(name, DOCUMENT) || name == MANIFEST) && !files_.Rename(folder_ / name, aside / name)) return false;

  Manifest previous;
  Documents docs;
  if (!ReadManifest(folder_ / PREVIOUS / MANIFEST, previous) || !ReadCommit(folder_ / PREVIOUS, previous, docs, nullptr)) {
    damaged_.push_back(PREVIOUS);
    if (files_.Exists(folder_ / PREVIOUS) && !files_.Rename(folder_ / PREVIOUS, aside / PREVIOUS)) return false;
    previous = {};
    docs.clear();
  }
  if (!files_.SyncFolder(folder_)) return false;

  Manifest restored;
  // If 8 is damaged and the previous commit is 7, the restored one becomes 9, so a generation
  // number is not used for two different commits.
  restored.generation = std::max(generation_, previous.generation) + 1;
  restored.base = -1;  // the previous commit stays as it is
  restored.checksums = previous.checksums;
  // All documents travel in the journal, since the originals were just moved aside.
  for (auto& [id, text] : docs) restored.changed.push_back(id);
  if (!Journal(restored, docs) || !Apply(restored)) return false;
  restored.changed.clear();
  current_ = std::move(docs);
  manifest_ = restored;
  generation_ = restored.generation;
  unsettled_ = false;
  return true;
}

FileSystem::Path SaveFolder::NewDamagedFolder() {
  FileSystem::Path damaged = folder_ / DAMAGED, aside;
  if (!files_.MakeFolder(damaged)) return {};
  for (int n = 1;; n++) {
    // Tries 8-1, then 8-2 and so on for generation 8, so earlier damaged copies are not
    // overwritten.
    aside = damaged / fmt::format("{}-{}", generation_, n);
    if (!files_.Exists(aside)) break;
  }
  return files_.MakeFolder(aside) ? aside : FileSystem::Path();
}

bool SaveFolder::KeepAside(const std::string& id) {
  auto document = current_.find(id);
  if (document == current_.end()) return true;  // nothing on the disk to keep
  FileSystem::Path aside = NewDamagedFolder();
  return !aside.empty() && files_.WriteDurably(Doc(aside, id), document->second) && files_.SyncFolder(aside);
}

// Documents equal to the current ones are skipped, and if none is left the disk is not touched.
// After a failed try, Recover may find that the commit did land; the repeated documents then match
// and are not written twice.
bool SaveFolder::Commit(const Documents& changed) {
  if (unsettled_ && !Recover()) return false;
  Documents carried;
  for (auto& [id, text] : changed) {
    auto now = current_.find(id);
    if (now == current_.end() || now->second != text) carried[id] = text;
  }
  if (carried.empty()) return true;

  Manifest next;
  next.generation = generation_ + 1;
  next.base = static_cast<int64_t>(generation_);
  // Starts from the full list, because the manifest must name unchanged documents too: Apply
  // deletes those it does not list.
  next.checksums = manifest_.checksums;
  for (auto& [id, text] : carried) {
    next.checksums[id] = Checksum(text);
    next.changed.push_back(id);
  }
  unsettled_ = true;
  if (!Journal(next, carried) || !Apply(next)) return false;
  unsettled_ = false;
  // Memory follows only once the disk has the commit, so current_ never runs ahead of it.
  for (auto& [id, text] : carried) current_[id] = text;
  next.changed.clear();
  manifest_ = next;
  generation_ = next.generation;
  return true;
}

}  // namespace engine

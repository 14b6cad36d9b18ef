#pragma once
// The save folder on disk, written so that a crash at any point leaves either the old or the new commit whole:
//   save/<id>.json           the documents of the current commit
//   save/commit.manifest     its generation and each document's checksum
//   save/previous/           the whole previous commit, with its manifest
//   save/journal/            a commit made durable but not yet applied; finished at the next start
//   save/damaged/            commits that did not read, moved aside untouched
// Only the writer thread uses it once the storage is open.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/file_system.h"

namespace engine {

class SaveFolder {
 public:
  using Documents = std::map<std::string, std::string>;  // save id -> text

  SaveFolder(FileSystem& files, FileSystem::Path folder);

  // Drops a commit that never became durable and finishes one that did; then reads the current commit. A commit
  // that does not read is moved to damaged/ and the previous commit is restored whole. False when the disk fails.
  bool Recover();
  const Documents& Current() const { return current_; }
  uint64_t Generation() const { return generation_; }
  // Everything that did not read during the last recovery, as save ids (a damaged manifest reads "manifest").
  const std::vector<std::string>& Damaged() const { return damaged_; }

  // One atomic commit of these documents over the current ones. False when the disk fails: call again, it settles
  // what the failed attempt left first.
  bool Commit(const Documents& changed);
  // Copies a current document, as it is on the disk, into damaged/ before a commit replaces it: for a document
  // that reads as JSON but that the game cannot use. False when the disk fails.
  bool KeepAside(const std::string& id);

 private:
  struct Manifest {
    uint64_t generation = 0;
    int64_t base = -1;  // the commit it replaces, to be kept as the previous one; -1 keeps the previous as it is
    std::map<std::string, std::string> checksums;
    std::vector<std::string> changed;  // the documents that the journal carries
  };
  FileSystem::Path Doc(const FileSystem::Path& in, const std::string& id) const;
  std::string Encode(const Manifest& m) const;
  bool Decode(const std::string& text, Manifest& m) const;
  bool ReadManifest(const FileSystem::Path& file, Manifest& m);
  // Reads a whole commit; false when any of it does not read.
  bool ReadCommit(const FileSystem::Path& in, const Manifest& m, Documents& out, std::vector<std::string>* bad);
  bool RemoveTree(const FileSystem::Path& folder);
  bool WriteCommit(const FileSystem::Path& in, const Manifest& m, const Documents& docs, const std::string& manifestName);
  bool Settle();  // the journal and half-made folders left by an interrupted commit
  bool Journal(const Manifest& m, const Documents& carried);
  bool Apply(const Manifest& m);
  bool Restore();
  FileSystem::Path NewDamagedFolder();  // empty when the disk fails

  FileSystem& files_;
  FileSystem::Path folder_;
  Documents current_;
  Manifest manifest_;
  uint64_t generation_ = 0;
  std::vector<std::string> damaged_;
  bool unsettled_ = true;
};

}  // namespace engine

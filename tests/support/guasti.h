#pragma once
// Faults of the disk, made inside the test's own process, for what a test
// cannot make happen otherwise (tests run as root, where permission bits
// stop nothing, and no test may mount a file system). While a fault lives,
// the calls of the system that it names fail as a failing or read-only disk
// makes them fail; every other call goes to the system as it is.
#include <filesystem>
#include <functional>

namespace testing_support {

// fsync of a file or folder whose path `colpito` accepts fails with `err`
// (EIO, EDQUOT, ...), as often as it is asked for.
class FsyncFallito {
 public:
  FsyncFallito(std::function<bool(const std::filesystem::path&)> colpito, int err);
  ~FsyncFallito();
  FsyncFallito(const FsyncFallito&) = delete;
  FsyncFallito& operator=(const FsyncFallito&) = delete;

  // How many fsyncs it failed so far.
  int volte() const;
};

// The folder is as on a read-only disk (a read-only share, a CD): its files
// open for reading only, and nothing in it is created, written, truncated,
// renamed or removed: those fail with EROFS.
class SolaLettura {
 public:
  explicit SolaLettura(const std::filesystem::path& cartella);
  ~SolaLettura();
  SolaLettura(const SolaLettura&) = delete;
  SolaLettura& operator=(const SolaLettura&) = delete;
};

// The file may be read but not written, as for a user without the write
// permission (which does not stop root): opening it to write fails with
// EACCES.
class ScritturaNegata {
 public:
  explicit ScritturaNegata(const std::filesystem::path& file);
  ~ScritturaNegata();
  ScritturaNegata(const ScritturaNegata&) = delete;
  ScritturaNegata& operator=(const ScritturaNegata&) = delete;
};

}  // namespace testing_support

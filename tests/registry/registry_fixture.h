#pragma once
// A certificate set for the registry tests: drive C:, set 1 current with its
// parameters, a small municipality table, and helpers to write and read the
// worker archives.
#include <string>
#include <vector>

#include "tests/support/installation.h"

namespace testing_support {

class RegistryTest : public InstallationTest {
 protected:
  void SetUp() override;
  // Record 2 of FCU1 with these maxima.
  void writeParameters(const std::string& maxdip, const std::string& maxaut);
  std::filesystem::path archive(const std::string& prefix) const {
    return host("c/morvane/mv770/2019/DATI/" + prefix + "1.019");
  }
  // The records one after the other, each padded to `length` but the last.
  static std::string join(const std::vector<std::string>& records, std::size_t length);
  // Record n (from 1) of the file, as stored: shorter at the end of the file.
  std::string stored(const std::string& prefix, long n, std::size_t length) const;
  // A comune record of the test table.
  static std::string comune(const std::string& code, const std::string& name, const std::string& prov,
                            const std::string& cap = "", char marker = '$');
  void writeComuni(const std::vector<std::string>& records);
};

}  // namespace testing_support

#pragma once
// A certificate set for the registry tests: drive C:, set 1 current with its
// parameters, a small municipality table, and helpers to write and read the
// worker archives.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "records/layout.h"
#include "tests/support/installation.h"
#include "tests/support/records_fixture.h"

namespace testing_support {

// A record in use of `layout` in which every field holds text of its own
// (its label, then letters; upper case when asked), and the rest of the
// record, past the fields, is marked with "#".
std::string distinctRecord(const records::Layout& layout, bool upper);
// `record` with the named fields replaced, each padded to its width.
std::string withFields(const records::Layout& layout, std::string record, FieldValues values);
// The named field of `record`.
std::string fieldOf(const records::Layout& layout, const std::string& record, std::string_view name);
// Equal records, or where they first differ and in which field.
::testing::AssertionResult sameRecord(const records::Layout& layout, const std::string& actual,
                                      const std::string& expected);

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

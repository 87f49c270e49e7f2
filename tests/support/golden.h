#pragma once
// Expected outputs kept as files beside the tests: what a print draws, line by
// line. With CU2020_SCRIVI_ATTESI set the file is written anew instead (after
// a change meant to alter the output; look at the difference before keeping it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The lines (Windows-1252, written as UTF-8) against the file `nome` under
// the tests' folder `cartella`.
::testing::AssertionResult comeAtteso(const std::string& cartella, const std::string& nome,
                                      const std::vector<std::string>& righe);

}  // namespace testing_support

#pragma once
// Expected outputs kept as files beside the tests, under tests/<cartella>/atteso/.
// With CU2020_SCRIVI_ATTESI set each file is written anew instead (after a
// change meant to alter an output; look at the difference before keeping it);
// the same variable has the ConfrontoDemo test write the demo set's outputs
// in tests/confronto/atteso/ anew.
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// These bytes against the file `nome` under the tests' folder `cartella`,
// byte for byte.
::testing::AssertionResult comeAttesoEsatto(const std::string& cartella, const std::string& nome,
                                            const std::string& byte);

// The lines (Windows-1252, written as UTF-8) against that file, told line by
// line.
::testing::AssertionResult comeAtteso(const std::string& cartella, const std::string& nome,
                                      const std::vector<std::string>& righe);

}  // namespace testing_support

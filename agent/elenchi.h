#pragma once
// The two pick lists of the agent page: the activity codes of the suite's
// table ateco.dat and the fixed list of the representative's codici carica.
#include <string>
#include <string_view>

namespace agent {

// elenco/nelenco := one line per record of ateco.dat, from record 1 up to the
// first one that does not begin with "$" (or the first read that fails): the
// code, " - " and the description. ateco.dat is read on its slot, which is
// closed again; numrec is left at 1.
void elencoAttivita();
// What a picked line of that list puts into the page: the code and the
// description.
std::string codiceAttivita(const std::string& scelta);
std::string descrizioneAttivita(const std::string& scelta);

// elenco/nelenco := the 15 lines "01 - Rappresentante legale o di fatto" to
// "15 - ...".
void elencoCariche();
// What a picked line puts into the page: its first two characters, and its
// words from the sixth character on (at most 60).
std::string codiceCarica(const std::string& scelta);
std::string descrizioneCarica(const std::string& scelta);

// elenco(1..nelenco) emptied, nelenco := 0.
void svuotaElenco();

}  // namespace agent

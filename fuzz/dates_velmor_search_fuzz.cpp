// The event search over any list and any key.
#include "search.h"
#include "texts.h"

#include <cstdlib>

// Takes the input's first line as the key and the rest as the list, then searches again and again,
// handing each reprise to the next call. It aborts on a find that lies before its starting point
// or lacks the key, and on a reprise outside 0 to the list's size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dates_velmor;
    QStringList items =
        DecodeWindows1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))).split(u'\n');
    // split gives at least one item even for empty input, so takeFirst has a line to take.
    const QString cle = MajusculesAZ(items.takeFirst());
    if (cle.isEmpty())
        return 0;
    int reprise = 0;
    for (int press = 0; press <= items.size() + 1; ++press) {
        const Recherche r = ChercherSuivant(items, cle, reprise);
        if (r.trouve >= 0 && (r.trouve < reprise || !MajusculesAZ(items[r.trouve]).contains(cle)))
            std::abort();
        if (r.reprise < 0 || r.reprise > items.size())
            std::abort();
        reprise = r.reprise;
    }
    return 0;
}

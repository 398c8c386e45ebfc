/*
 * Keeps one pointer for the whole process, null until Set; the link itself is not owned.
 */
#include "foundation/ui/widgets/currency_link.h"

namespace kitchen {

namespace {

ICurrencyLink*& Slot() {
    static ICurrencyLink* link = nullptr;
    return link;
}

}  // namespace

void CurrencyLink::Set(ICurrencyLink* link) { Slot() = link; }

ICurrencyLink* CurrencyLink::Current() { return Slot(); }

}  // namespace kitchen

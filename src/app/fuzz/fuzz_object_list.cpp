// Any content of "Configurator.ini" reads without fault, and a list written
// back reads as the same list.

#include "app/object_list.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ObjectList list = ObjectList::fromBytes(bytes);
    const ObjectList again = ObjectList::fromBytes(list.toBytes());
    if (again.firstLine() != list.firstLine() || again.paths() != list.paths())
        std::abort();
    return 0;
}

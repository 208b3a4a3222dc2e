#include "application_icon.h"

#include "lazy_icon.h"

QIcon applicationIcon()
{
    // Each size is read when a desktop first asks for it.
    QList<std::pair<int, QString>> files;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.append({size, QStringLiteral(":/icons/velnar-configurator-%1.png").arg(size)});
    return fileIconBySize(std::move(files));
}

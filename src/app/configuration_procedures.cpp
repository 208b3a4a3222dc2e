#include "app/configuration_procedures.h"

#include "app/configuration_file.h"
#include "app/data_folder.h"
#include "app/object_list.h"
#include "editors/validation.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString readTitle = QStringLiteral("Ошибка чтения...");

UserMessage readFailed()
{
    return infoMessage(QStringLiteral("Неудалось прочитать файл !!!"), readTitle);
}

UserMessage objectListNotWritten()
{
    return infoMessage(QStringLiteral("Файл списка объектов Configurator.ini не сохранен !!!"),
                       QStringLiteral("Ошибка записи..."));
}

void informAll(Prompter &prompter, const UserMessages &messages)
{
    for (const UserMessage &m : messages)
        prompter.inform(m);
}

// Reads exactly one image from path into a scratch copy; the image is
// replaced only when all 8192 bytes arrived.
enum class ImageRead { Done, NotOpened, Failed };
ImageRead readWholeImage(const QString &path, ConfigurationImage &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageRead::NotOpened;
    const QByteArray bytes = file.read(ConfigurationImage::Size);
    if (bytes.size() != ConfigurationImage::Size)
        return ImageRead::Failed;
    image = ConfigurationImage::fromByteArray(bytes);
    return ImageRead::Done;
}

// The description dialog in new or save mode: asks until a name of four
// characters or more is given; nullopt on "Отмена".
std::optional<QStringList> askNewDescription(Workspace &workspace, Prompter &prompter, DescriptionMode mode)
{
    const QString title = descriptionDialogTitle(mode);
    QStringList shown = initialDescriptionValues(workspace.image(), mode);
    for (;;) {
        std::optional<QStringList> values = prompter.describeObject(mode, title, shown);
        if (!values)
            return std::nullopt;
        if (objectNameAccepted(*values))
            return values;
        prompter.inform(objectNameMissingMessage());
        shown = *values; // the dialog stays open with what was typed
    }
}

// The object name of the image just taken over, and the current file name
// that goes with it.
QString takeObjectName(Workspace &workspace, const QString &path)
{
    if (imageHasObjectName(workspace.image())) {
        workspace.setCurrentFileName(path);
        return workspace.image().objectName();
    }
    workspace.setCurrentFileName(QString());
    return QStringLiteral("Без имени");
}

} // namespace

bool loadObjectList(ObjectList &list, Prompter &prompter)
{
    ensureDataFolder(); // a missing list is created empty
    if (list.load(objectListPath()))
        return true;
    prompter.inform(objectListUnreadableMessage());
    return false;
}

FileDialogRequest openConfigurationDialog()
{
    return {QStringLiteral("Открыть файл конфигурации"),
            {QStringLiteral("Файл конфигурации (*.cnf)"), QStringLiteral("Файл журнала событий (*.mag)"),
             QStringLiteral("Все (*)")},
            0,
            QString(),
            configurationFolder()};
}

FileDialogRequest saveConfigurationDialog()
{
    return {QStringLiteral("Сохранить файл конфигурации"),
            {QStringLiteral("Файл конфигурации (*.cnf)")},
            0,
            QStringLiteral("cnf"),
            configurationFolder()};
}

bool newConfiguration(Workspace &workspace, Prompter &prompter)
{
    const std::optional<QStringList> values = askNewDescription(workspace, prompter, DescriptionMode::New);
    if (!values)
        return false;
    if (workspace.isLoaded()
        && !prompter.confirm(question(QStringLiteral("Введенная конфигурация будет удалена. Продолжить ?"),
                                      QStringLiteral("Предупреждение..."))))
        return false;

    switch (readWholeImage(defaultImagePath(), workspace.image())) {
    case ImageRead::NotOpened:
        prompter.inform(infoMessage(QStringLiteral("Файл конфигурации по умолчанию не найден !!!"), readTitle));
        return false;
    case ImageRead::Failed:
        // Goes on as the configurator always did, but on the image as it was
        // rather than on a half-read one.
        prompter.inform(readFailed());
        break;
    case ImageRead::Done:
        break;
    }
    workspace.writeObjectDescription(*values);
    workspace.setCurrentFileName(QString());
    workspace.enterLoadedState(values->first());
    workspace.decode(prompter.decodeProgress());
    return true;
}

bool chooseObject(Workspace &workspace, Prompter &prompter)
{
    ObjectList list;
    if (!loadObjectList(list, prompter))
        return false;
    const ObjectScan scan = scanObjectList(list);
    informAll(prompter, scan.messages);
    if (!list.save(objectListPath()))
        prompter.inform(objectListNotWritten());

    QStringList names;
    for (const KnownObject &o : scan.offered)
        names.append(o.name);
    int chosen = -1;
    for (;;) {
        const std::optional<int> answer = prompter.chooseObject(names);
        if (!answer)
            return false;
        if (*answer >= 0 && *answer < names.size()) {
            chosen = *answer;
            break;
        }
        prompter.inform(infoMessage(QStringLiteral("Необходимо выбрать объект!"), QStringLiteral("Предупреждение...")));
    }

    const QString path = scan.offered.at(chosen).path;
    switch (readWholeImage(path, workspace.image())) {
    case ImageRead::NotOpened:
        prompter.inform(infoMessage(QStringLiteral("Файл конфигурации не найден !!!"), readTitle));
        return false;
    case ImageRead::Failed:
        prompter.inform(readFailed());
        return false;
    case ImageRead::Done:
        break;
    }
    workspace.enterLoadedState(takeObjectName(workspace, path));
    workspace.decode(prompter.decodeProgress());
    return true;
}

bool openConfiguration(Workspace &workspace, Prompter &prompter)
{
    const std::optional<QString> path = prompter.openFileName(openConfigurationDialog());
    if (!path)
        return false;
    const LoadResult loaded = loadConfigurationFile(*path, workspace.image());
    informAll(prompter, loaded.messages);
    if (!loaded.ok)
        return false;
    workspace.enterLoadedState(takeObjectName(workspace, *path));
    workspace.decode(); // on the window's own thread, without progress
    return true;
}

bool ensureDescribedForSave(Workspace &workspace, Prompter &prompter)
{
    if (workspace.image().isDescribed())
        return true;
    const std::optional<QStringList> values = askNewDescription(workspace, prompter, DescriptionMode::Save);
    if (!values)
        return false;
    workspace.writeObjectDescription(*values);
    return true;
}

bool saveConfiguration(Workspace &workspace, Prompter &prompter, SaveKind kind)
{
    ObjectList list;
    if (!loadObjectList(list, prompter))
        return false;
    if (kind == SaveKind::SaveAs)
        workspace.setCurrentFileName(QString());

    QString error;
    if (!workspace.encode(&error)) {
        prompter.inform(infoMessage(error, QStringLiteral("Ошибка ...")));
        return false;
    }
    if (!ensureDescribedForSave(workspace, prompter))
        return false;

    const bool current = !workspace.currentFileName().isEmpty();
    QString path = workspace.currentFileName();
    if (!current) {
        const std::optional<QString> chosen = prompter.saveFileName(saveConfigurationDialog());
        if (!chosen)
            return false;
        path = *chosen;
        if (QFileInfo::exists(path)
            && !prompter.confirm(question(QStringLiteral("Файл с таким именем существует. Переписать ?"),
                                          QStringLiteral("Предупреждение..."))))
            return false;
    }

    // Written beside the old file and renamed over it, so a failed save
    // leaves the old file whole.
    QSaveFile file(path);
    const QByteArray bytes = workspace.image().toByteArray();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        prompter.inform(infoMessage(QStringLiteral("Файл конфигурации не сохранен !!!"),
                                    QStringLiteral("Ошибка записи...")));
        return false;
    }
    if (current) {
        prompter.inform(infoMessage(QStringLiteral("Файл конфигурации сохранен."), QStringLiteral("Информация")));
        return true;
    }
    workspace.setCurrentFileName(path);
    list.append(path);
    if (!list.save(objectListPath()))
        prompter.inform(objectListNotWritten());
    return true;
}

void describeObject(Workspace &workspace, Prompter &prompter)
{
    const QString title = descriptionDialogTitle(DescriptionMode::Description);
    for (;;) {
        const std::optional<QStringList> values = prompter.describeObject(
            DescriptionMode::Description, title, initialDescriptionValues(workspace.image(), DescriptionMode::Description));
        if (!values)
            return;
        workspace.writeObjectDescription(*values);
    }
}

WriteCheck prepareConfigurationWrite(Workspace &workspace, Prompter &prompter)
{
    const QStringList lines = workspace.validate();
    if (!ensureDescribedForSave(workspace, prompter))
        return WriteCheck::Cancelled;
    if (!validationPassed(lines)) {
        prompter.inform(infoMessage(QStringLiteral("Проверка конфигурации прошла с ошибками!"),
                                    QStringLiteral("Ошибка ...")));
        return WriteCheck::Refused;
    }
    return WriteCheck::Proceed;
}

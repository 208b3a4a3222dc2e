#include "app/configuration_procedures.h"

#include "app/configuration_file.h"
#include "app/data_folder.h"
#include "app/object_description.h"
#include "app/object_list.h"
#include "common/atomic_file.h"
#include "common/input_file.h"
#include "editors/validation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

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

// Reads exactly one image from path; the image is set only when all 8192
// bytes arrived.
struct ImageRead {
    enum { Done, NotOpened, Failed } outcome = NotOpened;
    InputFileCheck input;
};
ImageRead readWholeImage(const QString &path, ConfigurationImage &image)
{
    ImageRead read;
    QFile file;
    read.input = openInputFile(file, path);
    if (!read.input.ok())
        return read;
    const QByteArray bytes = file.read(ConfigurationImage::Size);
    if (bytes.size() != ConfigurationImage::Size) {
        read.outcome = ImageRead::Failed;
        return read;
    }
    image = ConfigurationImage::fromByteArray(bytes);
    read.outcome = ImageRead::Done;
    return read;
}

// Decodes the image, then enters the loaded state under objectName with
// fileName as the current file; nothing of that happens when the decoding
// was cancelled.
bool takeOver(Workspace &workspace, const ConfigurationImage &image, const QString &objectName, const QString &fileName,
              const DecodeProgressCallback &progress)
{
    if (workspace.takeOverImage(image, progress) == DecodeOutcome::Cancelled)
        return false;
    workspace.setCurrentFileName(fileName);
    workspace.enterLoadedState(objectName);
    workspace.setEdited(false);
    return true;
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

// The object name of an image, and the current file name that goes with it:
// the file's path when the image has a name, none otherwise.
std::pair<QString, QString> objectNameAndFile(const ConfigurationImage &image, const QString &path)
{
    if (imageHasObjectName(image))
        return {image.objectName(), path};
    return {QStringLiteral("Без имени"), QString()};
}

} // namespace

UserMessage configurationSizeWarning(const QString &path, qint64 size)
{
    const QString rest = size < ConfigurationImage::Size
                             ? QStringLiteral("Недостающее взято из заводских установок.")
                             : QStringLiteral("Прочитаны только первые %1 байт.").arg(ConfigurationImage::Size);
    return infoMessage(fileSizeWarning(path, size, ConfigurationImage::Size) + u' ' + rest,
                       QStringLiteral("Предупреждение..."));
}

bool isDefaultImagePath(const QString &path)
{
    const QFileInfo chosen(path);
    const QFileInfo templateFile(defaultImagePath());
    if (chosen.exists() && templateFile.exists())
        return chosen.canonicalFilePath() == templateFile.canonicalFilePath();
    return QDir::cleanPath(chosen.absoluteFilePath()) == QDir::cleanPath(templateFile.absoluteFilePath());
}

UserMessage defaultImageRefusedMessage()
{
    return infoMessage(QStringLiteral("Файл default.cnf - заводской шаблон, из которого создается каждая новая "
                                      "конфигурация. Сохраните конфигурацию под другим именем."),
                       QStringLiteral("Ошибка записи..."));
}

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

    const DefaultImage defaults = readDefaultImage();
    switch (defaults.state) {
    case DefaultImage::Missing:
        prompter.inform(infoMessage(QStringLiteral("Файл конфигурации по умолчанию не найден !!!"), readTitle));
        return false;
    case DefaultImage::Damaged:
        // Goes on as the configurator always did, but from the built-in
        // factory image rather than a half-read or empty one.
        prompter.inform(readFailed());
        break;
    case DefaultImage::Read:
        break;
    }
    // Everything is prepared aside and taken over only by a complete decode:
    // a cancelled one leaves the previous configuration, its file name and
    // caption as they were.
    ConfigurationImage image = defaults.image;
    image.writeDescription(*values);
    if (!takeOver(workspace, image, values->first(), QString(), prompter.decodeProgress()))
        return false;
    // Never saved anywhere: leaving it asks "Сохранить изменения?".
    workspace.setEdited(true);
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

    // Objects of the same name are told apart by their file and its date.
    const QStringList names = objectChoiceLabels(scan.offered);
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
    ConfigurationImage image;
    const ImageRead read = readWholeImage(path, image);
    switch (read.outcome) {
    case ImageRead::NotOpened:
        prompter.inform(configurationOpenFailedMessage(read.input));
        return false;
    case ImageRead::Failed:
        prompter.inform(readFailed());
        return false;
    case ImageRead::Done:
        break;
    }
    // The chosen file becomes the current one only with a complete decode,
    // so a cancelled one can't make the next save overwrite the object's file.
    const auto [name, fileName] = objectNameAndFile(image, path);
    return takeOver(workspace, image, name, fileName, prompter.decodeProgress());
}

bool openConfiguration(Workspace &workspace, Prompter &prompter)
{
    const std::optional<QString> path = prompter.openFileName(openConfigurationDialog());
    return path && openConfigurationFile(workspace, prompter, *path);
}

bool openConfigurationFile(Workspace &workspace, Prompter &prompter, const QString &path)
{
    ConfigurationImage image = workspace.image();
    const LoadResult loaded = loadConfigurationFile(path, image);
    informAll(prompter, loaded.messages);
    if (!loaded.ok)
        return false;
    if (loaded.wrongSize())
        prompter.inform(configurationSizeWarning(path, loaded.input.size));
    const auto [name, fileName] = objectNameAndFile(image, path);
    return takeOver(workspace, image, name, fileName, {}); // on the window's own thread, without progress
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

    QString error;
    if (!workspace.encode(&error)) {
        prompter.inform(infoMessage(error, QStringLiteral("Ошибка ...")));
        return false;
    }
    if (!ensureDescribedForSave(workspace, prompter))
        return false;

    // "Сохранить как ..." always asks; the current file name stays until a
    // save under the new name went through, so cancelling keeps it.
    const bool current = kind == SaveKind::Save && !workspace.currentFileName().isEmpty();
    QString path = current ? workspace.currentFileName() : QString();
    if (!current) {
        const std::optional<QString> chosen = prompter.saveFileName(saveConfigurationDialog());
        if (!chosen)
            return false;
        path = *chosen;
    }
    // The template is refused before any question about overwriting it.
    if (isDefaultImagePath(path)) {
        prompter.inform(defaultImageRefusedMessage());
        return false;
    }
    if (!current && QFileInfo::exists(path)
        && !prompter.confirm(question(QStringLiteral("Файл с таким именем существует. Переписать ?"),
                                      QStringLiteral("Предупреждение..."))))
        return false;

    // Written beside the old file and renamed over it, so a failed save
    // leaves the old file whole.
    const FileWriteResult written = writeFileAtomically(path, workspace.image().toByteArray());
    if (!written.ok()) {
        // The system's reason (no permission, a full disk) after the message.
        prompter.inform(infoMessage(withSystemReason(QStringLiteral("Файл конфигурации не сохранен !!!"), written),
                                    QStringLiteral("Ошибка записи...")));
        return false;
    }
    workspace.setEdited(false);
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
        const std::optional<QStringList> values
            = prompter.describeObject(DescriptionMode::Description, title,
                                      initialDescriptionValues(workspace.image(), DescriptionMode::Description));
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
        prompter.inform(
            infoMessage(QStringLiteral("Проверка конфигурации прошла с ошибками!"), QStringLiteral("Ошибка ...")));
        return WriteCheck::Refused;
    }
    return WriteCheck::Proceed;
}

#pragma once

// The window's memory-module operations over the in-process module on port 1
// with a virtual clock, and a configuration the window agrees to write.

#include "app/configuration_comparison.h"
#include "app/default_image_data.h"
#include "link/fake_module_channel.h"
#include "link/operation_thread.h"
#include "main_window.h"
#include "model/image_encoder.h"

#include <memory>

// The controller outlives the window, which borrows it.
inline void connectInProcessModule(ModuleOperationController &controller, std::shared_ptr<ModuleResponder> module,
                                   MainWindow &window)
{
    auto clock = std::make_shared<VirtualClock>();
    controller.setChannelFactory([clock, module]() {
        auto channel = std::make_unique<FakeModuleChannel>(*clock);
        channel->addPort(1, [module](const QByteArray &r) { return module->receive(r); });
        return std::unique_ptr<SerialChannel>(std::move(channel));
    });
    controller.setClockFactory([clock]() { return std::make_unique<SharedClock>(clock); });
    window.enableModuleOperations(&controller);
}

// The factory configuration with an administrator and a description: it
// passes the check, so the window writes it.
inline QByteArray writableImage(const QString &name = QStringLiteral("СКЛАД"))
{
    std::unique_ptr<LoadedConfiguration> s = decodeConfiguration(ConfigurationImage::fromByteArray(
        QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize)));
    User &u = s->config.user(1);
    u.Password = QStringLiteral("1234");
    u.Rights.Administrator = true;
    u.Rights.ClearFaults = true;
    encodeConfiguration(s->config, s->tree, s->image);
    QStringList values(7);
    values[0] = name;
    s->image.writeDescription(values);
    return s->image.toByteArray();
}

#pragma once

// The three modes of the object description dialog.

enum class DescriptionMode {
    New,         // "Новая конфигурация"
    Description, // "Описание объекта" of the general parameters page
    Save,        // saving or writing an image that carries no description
};

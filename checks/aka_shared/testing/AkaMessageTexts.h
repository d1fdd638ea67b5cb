// The boxes the АКА programs' pages show, by string id, with the texts the user reads: a test
// of each program loads them from that program's own tables, so that a missing text (an empty
// box) or one another table lends fails.
#pragma once

#include <string>
#include <vector>

struct CAkaMessageText {
    unsigned id;
    std::string text;
};

// The pages of the receivers, with the supplies' and the discriminator's pages off the tree.
inline const std::vector<CAkaMessageText>& AkaReceiverMessageTexts()
{
    static const std::vector<CAkaMessageText> texts = {
        {32795, "Неверная схема подключения"},
        {32848, "Нажмите \"Пуск\", затем \"Ok\""},
        {32854, "Нажмите \"Пуск\""},
        {32856, "Увеличивая частоту, установите ограничение"},
        {32857, "Уменьшая частоту, установите ограничение"},
        {32858, "Уменьшая частоту, установите когда выключится светодиод КЧ"},
        {32859, "Увеличивая частоту, установите когда выключится светодиод КЧ"},
        {32860, "Нажмите \"Пуск\""},
        {32861, "Контакт D1 не изменил своего состояния. Проверьте схему подключения"},
        {32862, "Поле \"Полоса частот\" в разделе \"Файл, предприятие, объект, присоединение\" не "
                "инициализиновано.\nВведите частоты канала"},
        {1132, "\"Стартовый\" контакт D%d не изменил своего состояния.\r\nПроверьте правильность подключения."},
        {1133, "\"Стоповый\" контакт D%d не изменил своего состояния.\r\nПроверьте правильность подключения."},
    };
    return texts;
}

// The pages of the transmitters.
inline const std::vector<CAkaMessageText>& AkaTransmitterMessageTexts()
{
    static const std::vector<CAkaMessageText> texts = {
        {32795, "Неверная схема подключения"},
        {32843, "Подключите ВЧ мультиметр к плате НЕС %i-%i"},
        {32857, "Переключите команду"},
        {32858, "Поле \"Полоса частот\" в разделе \"Файл, предприятие, объект, присоединение\" не "
                "инициализиновано.\nВведите частоты канала"},
        {32859, "Контакт не сработал"},
    };
    return texts;
}

// The pages off the tree both sides share.
inline const std::vector<CAkaMessageText>& AkaOffTreeMessageTexts()
{
    static const std::vector<CAkaMessageText> texts = {
        {32844, "Стрелками вверх, вниз добейтесь двустороннего ограничения по осцилографу"},
        {32845, "Установите напряжение Uпит=220В"},
        {32846, "Установите напряжение 0,8Uпит=176В"},
        {32847, "Установите напряжение 1,1Uпит=242В"},
        {32850, "Подключитесь к гнездам 1_6 дискриминатора"},
        {32851, "Подключитесь к гнездам 1_2 дискриминатора"},
        {32852, "Измените полярность на входе НЧ вольтметра"},
    };
    return texts;
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Добавить стрелка</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Не удалось сохранить стрелка</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Такое имя уже есть</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Существующие файлы тренировок имеют более новый формат. Установите последнюю версию программы.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Ошибка открытия файлов тренировок.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Установить в %1 м от стрелка</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Печать мишени – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Моделируемая дистанция до мишени</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Реальная дистанция до напечатанной мишени, м</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Печатать название</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Печатать рамку</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Печатать кольца</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Печатать цифры колец</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Печатать логотип VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Используется предыдущая калибровка. Если крепление датчика регулировали или сдвигали, выполните калибровку заново.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Для поправки щёлкните по мишени в том месте, где, по-вашему, должна быть настоящая пробоина. Следующий выстрел будет смещён соответственно.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Тренировка %1 стрелка %2 открыта на стрелковом месте и не удалена.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Не удалось удалить тренировку %1 стрелка %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>У стрелка %1 открыта тренировка на стрелковом месте, он не удалён.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Не удалось удалить стрелка %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Ошибка чтения из %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Файл %1 не является документом VELKO.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Установите последнюю версию программы, чтобы открыть тренировки, сохранённые в более новом формате.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Не удалось импортировать %n файл.</numerusform>
            <numerusform>Не удалось импортировать %n файла.</numerusform>
            <numerusform>Не удалось импортировать %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Не удалось экспортировать в файл %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Не удалось удалить %n запись.</numerusform>
            <numerusform>Не удалось удалить %n записи.</numerusform>
            <numerusform>Не удалось удалить %n записей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Не удалось загрузить тренировку %1 стрелка %2.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Не удалось обновить прошивку</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Стирание флеш-памяти</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Запись прошивки в устройство</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Перезапуск устройства</translation>
    </message>
</context>
</TS>

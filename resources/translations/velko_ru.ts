<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1, версия %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Поддержка и обновления: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Закрыть диагностику</translation>
    </message>
</context>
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
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Требуется обслуживание. Обратитесь в техподдержку VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Драйвер устройства VELKO не установлен или устарел. Загрузите и установите последнюю версию с </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Недостаточно прав для USB-устройства</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Прошивка устройства устарела. Обновите её до последней версии</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Датчик %1 не ответил при запуске</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Не удалось прочитать базу данных тренировок: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Датчик %1 используется. Он перезапустится для загрузки новой прошивки, а его стрелковое место остановится до конца обновления. Обновить сейчас?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Требуется обслуживание. Обратитесь в техподдержку VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Доступно обновление до версии прошивки %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Прошивка актуальна</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Состояние обновления</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Нет подключённых устройств</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Устройство не ответило при запуске</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>в нём не тот образ, что был при запуске программы</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>не обычный файл, а FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>не обычный файл, а символьное устройство</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>не обычный файл, а блочное устройство</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>не обычный файл, а сокет</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>не обычный файл, а папка</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>не обычный файл, а объект неизвестного типа</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>слишком короткий для файла прошивки</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>изменился во время открытия</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>тот же образ, что и %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>его имя не содержит ни идентификатора продукта, ни версии оборудования</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>его размер отличается от указанного в содержимом</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>не файл прошивки этого формата</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>его контрольная сумма не совпадает с содержимым</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>его идентификатор продукта или версия оборудования отличается от имени</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Прошивка: пропущен файл %1: %2.</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Закрыть программу?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Требуется внимание</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Показать окно во весь экран</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Удаление…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Экспорт в %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Сохранение тренировки…</translation>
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
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Не удалось сохранить тренировку: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Неподдерживаемая мишень</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n выстрел</numerusform>
            <numerusform>%n выстрела</numerusform>
            <numerusform>%n выстрелов</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Выберите файлы для импорта</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Файлы Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Выберите файл для экспорта</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Нет записей</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Тренировки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Удалить выбранные записи без возможности восстановления?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Загрузка тренировок…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Предыдущая тренировка</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Следующая тренировка</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Прицельтесь в мишень, чтобы увидеть поле зрения оптического датчика. Сделайте выстрел и уведите оружие с мишени, чтобы увидеть снимок.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Чувствительность к выстрелу</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Макс. чувствительность</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Мин. чувствительность</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Сверхчувствительный режим</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Отсеивать чужие выстрелы</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Назад к стрельбе</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Очистить мишень</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Устройство не поддерживается этой версией программы</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Требуется обслуживание. Обратитесь в техподдержку VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Прошивка устройства устарела. Обновите её до последней версии</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Это устройство уже используется в другом окне</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Доступно обновление до версии прошивки %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (сер. №&#xa0;%3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (сер. №&#xa0;%2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Нет устройств</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Устройство не ответило при запуске</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Без стрелка</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Дистанция</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Печать мишени</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Завершить тренировку</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Поправка</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новая тренировка</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Начать тренировку заново?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Продолжить воспроизведение</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Приостановить воспроизведение</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Выбор стрелка</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Настройка оборудования | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Выбор мишени | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Калибровка | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Тренировка | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Тренировка | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Архив | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Показать окно во весь экран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Начать тренировку</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Открыть последние тренировки</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 мм</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 фт</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 дюйм</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 ярд</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>Отрисовка через OpenGL на %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Отрисовка через OpenGL, как задано в %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Отрисовка через OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Отрисовка программным рендерером: OpenGL здесь — лишь программный растеризатор %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Отрисовка программным рендерером: OpenGL недоступен.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Отрисовка программным рендерером, как задано в %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Отрисовка программным рендерером.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Отрисовка через графический интерфейс %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>номер записи строки</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>идентификатор тренировки</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>стрелок тренировки</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>мишень тренировки</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>единица дистанции тренировки</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>дистанция тренировки</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>единица калибра тренировки</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>калибр тренировки</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>время начала тренировки</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>число выстрелов тренировки</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>частота отсчётов тренировки</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>положение для стрельбы тренировки</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>комментарии тренировки</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>дополнительные данные тренировки</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>имя стрелка</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>тренировка трассы прицеливания</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>время начала трассы прицеливания</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>момент входа трассы прицеливания в мишень</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>отсчёты трассы прицеливания</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>положение отсчёта трассы прицеливания</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>угол отсчёта трассы прицеливания</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>дополнительные данные трассы прицеливания</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>трасса прицеливания выстрела</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>время выстрела</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>место выстрела в его трассе прицеливания</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>положение выстрела между двумя отсчётами</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>серия выстрела</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>отметка промаха выстрела</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>дополнительные данные выстрела</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 имеет значение %2 вне допустимого диапазона (от %3 до %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 имеет нецелое значение %2</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 не является числом</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>отсутствует %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 имеет значение %2, неизвестное этой программе</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 не поддаётся чтению</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 занимают %2 байт — больше, чем эта программа туда записывает (не более %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>трасса прицеливания не относится ни к одной тренировке</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>выстрел не относится ни к одной трассе прицеливания</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>выстрел не лежит на трассе прицеливания, которая его содержит</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 рад</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 приходится между двумя миллисекундами (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>отсутствуют %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 не поддаются чтению</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>трасса прицеливания не содержит ни одного отсчёта</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 имеет значение %2, но трассы прицеливания тренировки содержат %Ln выстрел</numerusform>
            <numerusform>%1 имеет значение %2, но трассы прицеливания тренировки содержат %Ln выстрела</numerusform>
            <numerusform>%1 имеет значение %2, но трассы прицеливания тренировки содержат %Ln выстрелов</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>дополнительные данные тренировки, её трасс прицеливания и выстрелов вместе занимают больше места, чем эта программа записывает для одной тренировки</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 имеет значение %2 в форме, которую эта программа не использует</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>первый выстрел тренировки относится к серии %1, а эта программа начинает каждую тренировку с серии %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>выстрел относится к серии %1 после выстрела серии %2, а эта программа нумерует серии подряд</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 приходится на %2 вне допустимого диапазона (от %3 до %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Фон мишени</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Мишень: белый цвет</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Мишень: чёрный цвет</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Выстрел</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Контур выстрела</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Выбранный выстрел</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Контур выбранного выстрела</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Точка прицеливания</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Трасса за 1 с до выстрела</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Трасса после выстрела</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Автоматически воспроизводить трассу прицеливания после выстрела</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Звук выстрела</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Запрашивать подтверждение при закрытии программы</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Некоторые лампы могут сильно мерцать.
Для лучшей работы датчика выберите частоту сети вашего региона.
Чтобы применить изменение, перезапустите тренировки.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Определённая частота сети (%1): %2 Гц.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>В этой стране (%1) используется частота сети и 50, и 60 Гц. Выберите нужную частоту вручную.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Сбросить данные</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Удалить все данные без возможности восстановления?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Определённая частота сети: %1 Гц.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Окно %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Номер выстрела</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Направление пробоины относительно центра</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Р</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>T</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Время прицеливания</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>С1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Скорость трассы прицеливания (контрольный интервал) (мм/с)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>У стрелка %1 открыта тренировка на стрелковом месте, он не удалён.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Не удалось удалить стрелка %1.</translation>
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
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>неизвестной даты</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>неподдерживаемая мишень</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Тренировка от %1 (%2) открыта на стрелковом месте и не удалена.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Не удалось удалить тренировку от %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Не удалось загрузить тренировку от %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Не удалось сохранить тренировку от %1 (%2): её дополнительные данные превышают то, что вмещает база данных тренировок.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>база данных тренировок отказала в записи</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>база данных тренировок не открыта</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>её дополнительные данные превышают то, что вмещает база данных тренировок</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удалось прочитать файл %1.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Файл %1 не является документом с тренировками.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Файл %1 повреждён.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Файл %1 записан более новой версией программы.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Файл %1 записан более старой версией программы, и его нельзя импортировать.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Файл %1 не содержит ни одной тренировки.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Не удалось сохранить файл %1 в базе данных тренировок: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Тренировка от %1 (%2) из файла %3 уже есть в базе данных тренировок.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Тренировка от %1 (%2) из файла %3 отличается от тренировки в базе данных тренировок, которая сохранена без изменений.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Тренировка от %1 (%2) из файла %3 открыта на стрелковом месте и не дополнена.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Тренировка от %1 (%2) дополнена выстрелами из файла %3, которых не было в базе данных тренировок.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: импортирована %n тренировка.</numerusform>
            <numerusform>%1: импортированы %n тренировки.</numerusform>
            <numerusform>%1: импортировано %n тренировок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n тренировка дополнена выстрелами, которых не было в базе данных тренировок.</numerusform>
            <numerusform>%1: %n тренировки дополнены выстрелами, которых не было в базе данных тренировок.</numerusform>
            <numerusform>%1: %n тренировок дополнено выстрелами, которых не было в базе данных тренировок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n тренировка уже есть в базе данных тренировок.</numerusform>
            <numerusform>%1: %n тренировки уже есть в базе данных тренировок.</numerusform>
            <numerusform>%1: %n тренировок уже есть в базе данных тренировок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n тренировка отличается от тренировки в базе данных тренировок, которая сохранена без изменений.</numerusform>
            <numerusform>%1: %n тренировки отличаются от тренировок в базе данных тренировок, которые сохранены без изменений.</numerusform>
            <numerusform>%1: %n тренировок отличаются от тренировок в базе данных тренировок, которые сохранены без изменений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n тренировка, открытая на стрелковом месте, не дополнена.</numerusform>
            <numerusform>%1: %n тренировки, открытые на стрелковом месте, не дополнены.</numerusform>
            <numerusform>%1: %n тренировок, открытых на стрелковом месте, не дополнены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n тренировка</numerusform>
            <numerusform>%n тренировки</numerusform>
            <numerusform>%n тренировок</numerusform>
        </translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>База данных тренировок %1 повреждена; она не была открыта и оставлена без изменений.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>База данных тренировок %1 повреждена, и создать её резервную копию не удалось.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>База данных тренировок %1 повреждена. Создана её резервная копия %2; то, что из неё ещё можно прочитать, продолжает использоваться.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Не удалось удалить данные тренировок: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Не удалось удалить тренировку от %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Не удалось удалить стрелка %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Не удалось сохранить тренировку от %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Не удалось сохранить стрелка %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Не удалось скопировать файл %1 для импорта: в папке %2 не осталось места.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Не удалось скопировать файл %1 для импорта: в папке %2 нельзя создавать новые файлы.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: тренировка от %2 (%3) не импортирована: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Файл %1 повреждён вне своих тренировок: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>её мишень неизвестна этой программе (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>она содержит более %1 трасс прицеливания — больше, чем эта программа записывает за одну тренировку</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>она содержит более %1 выстрелов — больше, чем эта программа записывает за одну тренировку</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>она содержит более %1 отсчётов прицеливания — больше, чем эта программа записывает за одну тренировку</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>она содержит один и тот же выстрел дважды</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>она повреждена</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Тренировка от %1 (%2) из файла %3 не импортирована: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: ещё %n тренировка не импортирована.</numerusform>
            <numerusform>%1: ещё %n тренировки не импортированы.</numerusform>
            <numerusform>%1: ещё %n тренировок не импортировано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Не удалось загрузить тренировку от %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>база данных используется другой программой</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>файл базы данных доступен только для чтения</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>не удалось прочитать диск или записать на него</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>файл базы данных повреждён</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>файл базы данных отсутствует или не открывается</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>база данных сообщила об ошибке</translation>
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
    <name>UnsavedPractices</name>
    <message>
        <source>Unsaved practice %1</source>
        <extracomment>The name of a document of practices that could not be saved; %1 is its date and time. Keep %1 at the end: the program finds the documents named so by the date and time that end their names.</extracomment>
        <translation>Несохранённая тренировка %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>Не удалось сохранить %n тренировку в базе данных тренировок. Данные сохранены в файле %1 и при следующем запуске будут восстановлены оттуда.</numerusform>
            <numerusform>Не удалось сохранить %n тренировки в базе данных тренировок. Данные сохранены в файле %1 и при следующем запуске будут восстановлены оттуда.</numerusform>
            <numerusform>Не удалось сохранить %n тренировок в базе данных тренировок. Данные сохранены в файле %1 и при следующем запуске будут восстановлены оттуда.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>Не удалось сохранить %n тренировку ни в базе данных тренировок, ни как документ.</numerusform>
            <numerusform>Не удалось сохранить %n тренировки ни в базе данных тренировок, ни как документ.</numerusform>
            <numerusform>Не удалось сохранить %n тренировок ни в базе данных тренировок, ни как документ.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Файл %1 остаётся в папке %2, пока он не будет восстановлен или пока вы его не удалите.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Файл %1 в папке %2 записан не этой версией программы и не будет восстановлен автоматически.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Файл %1 будет восстановлен в базе данных тренировок, как только база данных примет запись (сейчас: %2). До тех пор он остаётся в папке %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n тренировка, которую раньше не удалось сохранить, восстановлена из файла %1.</numerusform>
            <numerusform>%n тренировки, которые раньше не удалось сохранить, восстановлены из файла %1.</numerusform>
            <numerusform>%n тренировок, которые раньше не удалось сохранить, восстановлены из файла %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Не удалось удалить файл; вы можете удалить его сами.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Файл %1 в папке %2 изменился с тех пор, как программа его записала, и не будет восстановлен автоматически.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Если в нём есть недостающие тренировки, импортируйте его в разделе «Открыть последние тренировки».</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Файл %1 остаётся в папке %2: эта версия программы не может восстановить из него остальное.</translation>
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
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Файл прошивки %1 нельзя использовать: %2.</translation>
    </message>
</context>
</TS>

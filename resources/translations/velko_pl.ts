<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Pomoc techniczna i aktualizacje: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Zamknij diagnostykę</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Dodaj zawodnika</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Nie można zapisać zawodnika</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ta nazwa już istnieje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Istniejące pliki treningowe mają nowszy format. Zainstaluj najnowszą wersję programu.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Błąd otwierania plików treningowych.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Sterownik urządzenia VELKO nie jest zainstalowany lub jest nieaktualny. Pobierz i zainstaluj najnowszy ze strony </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Brak uprawnień do urządzenia USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Oprogramowanie układowe urządzenia jest nieaktualne. Zaktualizuj je do najnowszej wersji</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Czujnik %1 nie odpowiedział podczas uruchamiania</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Nie udało się odczytać bazy danych treningów: %1.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Czujnik %1 jest w użyciu. Uruchomi się ponownie, aby wczytać nowe oprogramowanie układowe, a jego stanowisko zatrzyma się do końca aktualizacji. Zaktualizować teraz?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Dostępna aktualizacja oprogramowania układowego do wersji %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Oprogramowanie układowe jest aktualne</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Podłączone urządzenia</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stan aktualizacji</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Brak podłączonych urządzeń</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Urządzenie nie odpowiedziało podczas uruchamiania</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>zawiera inny obraz niż przy uruchomieniu programu</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>nie jest zwykłym plikiem, lecz kolejką FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>nie jest zwykłym plikiem, lecz urządzeniem znakowym</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>nie jest zwykłym plikiem, lecz urządzeniem blokowym</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>nie jest zwykłym plikiem, lecz gniazdem</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>nie jest zwykłym plikiem, lecz folderem</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>nie jest zwykłym plikiem, lecz czymś nieznanego rodzaju</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>za krótki na plik oprogramowania układowego</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>ten sam obraz co %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>jego nazwa nie zawiera ani identyfikatora produktu, ani wersji sprzętu</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>jego rozmiar różni się od podanego w jego zawartości</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>nie jest plikiem oprogramowania układowego w tym formacie</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>jego suma kontrolna nie zgadza się z zawartością</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>jego identyfikator produktu lub wersja sprzętu różni się od nazwy</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Oprogramowanie układowe: pominięto %1: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Czy na pewno zamknąć program?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Wymagana uwaga</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Zamknij tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Wyświetl okno na pełnym ekranie</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Strzelanie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Usuwanie…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Eksportowanie do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Zapisywanie treningu…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Ustawić %1 m od zawodnika</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Drukuj tarczę – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Symulowana odległość do tarczy</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Rzeczywista odległość do wydrukowanej tarczy w metrach</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Drukuj tytuł</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Drukuj obramowanie</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Drukuj pierścienie</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Drukuj liczby pierścieni</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Drukuj logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Używana jest poprzednia kalibracja. Jeśli uchwyt czujnika został przestawiony lub przesunięty, musisz ponownie przeprowadzić kalibrację.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Aby wprowadzić korektę, kliknij tarczę w miejscu, w którym powinna być rzeczywista przestrzelina. Następny strzał zostanie odpowiednio przesunięty.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Nie udało się zapisać treningu: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nieobsługiwana tarcza</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n strzał</numerusform>
            <numerusform>%n strzały</numerusform>
            <numerusform>%n strzałów</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Wybierz pliki do zaimportowania</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Pliki Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Wybierz plik do eksportu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Zawodnicy</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Brak elementów</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Treningi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Czy na pewno trwale usunąć zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Wczytywanie treningów…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Poprzedni trening</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Następny trening</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Wyceluj w tarczę, aby zobaczyć pole widzenia czujnika optycznego. Oddaj strzał, a następnie odsuń broń od tarczy, aby zobaczyć podgląd.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Tryb podglądu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Czułość na strzał</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Maks. czułość</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. czułość</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Tryb bardzo czuły</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtruj obce strzały</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Powrót do strzelania</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Wyczyść tarczę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Urządzenie nie jest obsługiwane przez tę wersję programu</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wymagany serwis. Skontaktuj się z pomocą techniczną VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Oprogramowanie układowe urządzenia jest nieaktualne. Zaktualizuj je do najnowszej wersji</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>To urządzenie jest już używane w innym oknie</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Dostępna aktualizacja oprogramowania układowego do wersji %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (nr ser.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (nr ser.: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Brak urządzeń</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Urządzenie nie odpowiedziało podczas uruchamiania</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Bez zawodnika</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Drukuj tarczę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Zakończ trening</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nowy trening</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Czy na pewno rozpocząć trening od nowa?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Wybór zawodnika</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfiguracja sprzętu | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Wybór tarczy | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibracja | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Trening | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Trening | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archiwum | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Zamknij tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Wyświetl okno na pełnym ekranie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Rozpocznij nowy trening</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Otwórz ostatnie treningi</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 yd</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>Rysowanie za pomocą OpenGL na %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Rysowanie za pomocą OpenGL, zgodnie z %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Rysowanie za pomocą OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Rysowanie za pomocą renderera programowego: OpenGL jest tu tylko programowym rasteryzatorem %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Rysowanie za pomocą renderera programowego: OpenGL jest niedostępny.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Rysowanie za pomocą renderera programowego, zgodnie z %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Rysowanie za pomocą renderera programowego.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Rysowanie za pomocą interfejsu graficznego %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>numer rekordu wiersza</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>identyfikator treningu</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>zawodnik treningu</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>tarcza treningu</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>jednostka odległości treningu</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>odległość treningu</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>jednostka kalibru treningu</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>kaliber treningu</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>czas rozpoczęcia treningu</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>liczba strzałów treningu</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>częstotliwość próbkowania treningu</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>postawa strzelecka treningu</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>komentarze treningu</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>dodatkowe dane treningu</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>nazwa zawodnika</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>trening śladu celowania</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>czas rozpoczęcia śladu celowania</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>chwila wejścia śladu celowania na tarczę</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>próbki śladu celowania</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>położenie próbki śladu celowania</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>kąt próbki śladu celowania</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>dodatkowe dane śladu celowania</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>ślad celowania strzału</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>czas strzału</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>miejsce strzału w jego śladzie celowania</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>położenie strzału między dwiema próbkami</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>seria strzału</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>znacznik chybienia strzału</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>dodatkowe dane strzału</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 ma wartość %2, poza dozwolonym zakresem (od %3 do %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 ma wartość %2, która nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 nie występuje w dokumencie</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 ma wartość %2, której ten program nie zna</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 nie daje się odczytać</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 zajmują %2 bajtów, więcej, niż ten program tam zapisuje (najwyżej %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>ślad celowania nie należy do żadnego treningu</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>strzał nie należy do żadnego śladu celowania</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>strzał nie leży na śladzie celowania, który go zawiera</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 wypada między dwiema milisekundami (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 nie występują w dokumencie</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 nie dają się odczytać</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>ślad celowania nie zawiera ani jednej próbki</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 ma wartość %2, ale ślady celowania treningu zawierają %Ln strzał</numerusform>
            <numerusform>%1 ma wartość %2, ale ślady celowania treningu zawierają %Ln strzały</numerusform>
            <numerusform>%1 ma wartość %2, ale ślady celowania treningu zawierają %Ln strzałów</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>dodatkowe dane treningu, jego śladów celowania i strzałów zajmują razem więcej miejsca, niż ten program zapisuje dla jednego treningu</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 ma wartość %2 w postaci, której ten program nie zapisuje</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>pierwszy strzał treningu jest w serii %1, a ten program zaczyna każdy trening od serii %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>strzał jest w serii %1 po strzale z serii %2, a ten program numeruje serie kolejno</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 przypada na %2, poza dozwolonym zakresem (od %3 do %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Tło tarczy</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Tarcza „biała”</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Tarcza „czarna”</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Strzał</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Obrys strzału</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Wybrany strzał</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Obrys wybranego strzału</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punkt celowania</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ślad</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Ślad 1 s przed strzałem</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Ślad po strzale</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Po strzale automatycznie odtwórz ślad celowania</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Odtwarzaj dźwięk strzału</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Pytaj o potwierdzenie przy zamykaniu programu</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Niektóre rodzaje lamp mogą powodować silne migotanie.
Aby poprawić działanie czujnika, wybierz częstotliwość sieci właściwą dla Twojego regionu.
Zmiana zacznie działać po ponownym uruchomieniu treningów.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Automatycznie wykryta częstotliwość sieci (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>W tym kraju (%1) używa się częstotliwości sieci 50 i 60 Hz. Wybierz właściwą częstotliwość ręcznie.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Czy na pewno trwale usunąć wszystkie dane?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatycznie wykryta częstotliwość sieci to %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Okno %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>Seria %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Numer strzału</translation>
    </message>
    <message>
        <source>D</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Kierunek przestrzeliny względem środka</translation>
    </message>
    <message>
        <source>R</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>T</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Czas celowania</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Prędkość śladu celowania (przedział kontrolny) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Zawodnik %1 ma trening otwarty na stanowisku i nie został usunięty.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Nie można usunąć zawodnika %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Zainstaluj najnowszą wersję programu, aby uzyskać dostęp do treningów zapisanych w nowszym formacie.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Nie można zaimportować %n pliku.</numerusform>
            <numerusform>Nie można zaimportować %n plików.</numerusform>
            <numerusform>Nie można zaimportować %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Nie można wyeksportować do pliku %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Nie można usunąć %n rekordu.</numerusform>
            <numerusform>Nie można usunąć %n rekordów.</numerusform>
            <numerusform>Nie można usunąć %n rekordów.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>nieznanej daty</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>nieobsługiwana tarcza</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Trening z %1 (%2) jest otwarty na stanowisku i nie został usunięty.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Nie można usunąć treningu z %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Nie można wczytać treningu z %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Nie można zapisać treningu z %1 (%2): jego dodatkowe dane przekraczają to, co mieści baza danych treningów.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>baza danych treningów odrzuciła zapis</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>baza danych treningów nie jest otwarta</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>jego dodatkowe dane przekraczają to, co mieści baza danych treningów</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Plik %1 nie jest dokumentem z treningami.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Plik %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Plik %1 został zapisany przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Wyeksportowano do %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Plik %1 został zapisany przez starszą wersję programu i nie można go zaimportować.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Plik %1 nie zawiera żadnego treningu.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Nie udało się zapisać pliku %1 w bazie danych treningów: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Trening z %1 (%2) w pliku %3 jest już w bazie danych treningów.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Trening z %1 (%2) w pliku %3 różni się od treningu w bazie danych treningów, który został zachowany.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Trening z %1 (%2) w pliku %3 jest otwarty na stanowisku i nie został uzupełniony.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Trening z %1 (%2) uzupełniono o strzały z pliku %3, których brakowało w bazie danych treningów.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: zaimportowano %n trening.</numerusform>
            <numerusform>%1: zaimportowano %n treningi.</numerusform>
            <numerusform>%1: zaimportowano %n treningów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: uzupełniono %n trening o strzały, których brakowało w bazie danych treningów.</numerusform>
            <numerusform>%1: uzupełniono %n treningi o strzały, których brakowało w bazie danych treningów.</numerusform>
            <numerusform>%1: uzupełniono %n treningów o strzały, których brakowało w bazie danych treningów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n trening jest już w bazie danych treningów.</numerusform>
            <numerusform>%1: %n treningi są już w bazie danych treningów.</numerusform>
            <numerusform>%1: %n treningów jest już w bazie danych treningów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n trening różni się od treningu w bazie danych treningów, który został zachowany.</numerusform>
            <numerusform>%1: %n treningi różnią się od treningów w bazie danych treningów, które zostały zachowane.</numerusform>
            <numerusform>%1: %n treningów różni się od treningów w bazie danych treningów, które zostały zachowane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n trening otwarty na stanowisku nie został uzupełniony.</numerusform>
            <numerusform>%1: %n treningi otwarte na stanowisku nie zostały uzupełnione.</numerusform>
            <numerusform>%1: %n treningów otwartych na stanowisku nie zostało uzupełnionych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n trening</numerusform>
            <numerusform>%n treningi</numerusform>
            <numerusform>%n treningów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Nie można skopiować pliku %1 do importu: w folderze %2 nie ma już miejsca.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Baza danych treningów %1 jest uszkodzona; nie została otwarta i pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Baza danych treningów %1 jest uszkodzona i nie udało się utworzyć jej kopii zapasowej.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Baza danych treningów %1 jest uszkodzona. Utworzono jej kopię zapasową %2; to, co nadal da się z niej odczytać, pozostaje w użyciu.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Nie można usunąć danych treningowych: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Nie można usunąć treningu z %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Nie można usunąć zawodnika %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Nie można zapisać treningu z %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Nie można zapisać zawodnika %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Nie można skopiować pliku %1 do importu: w folderze %2 nie można tworzyć nowych plików.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: trening z %2 (%3) nie został zaimportowany: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Plik %1 jest uszkodzony poza swoimi treningami: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>jego tarcza jest nieznana temu programowi (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>zawiera więcej niż %1 śladów celowania, czyli więcej, niż ten program zapisuje w jednym treningu</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>zawiera więcej niż %1 strzałów, czyli więcej, niż ten program zapisuje w jednym treningu</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>zawiera więcej niż %1 próbek celowania, czyli więcej, niż ten program zapisuje w jednym treningu</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>zawiera ten sam strzał dwa razy</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Trening z %1 (%2) w pliku %3 nie został zaimportowany: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: kolejny %n trening nie został zaimportowany.</numerusform>
            <numerusform>%1: kolejne %n treningi nie zostały zaimportowane.</numerusform>
            <numerusform>%1: kolejnych %n treningów nie zostało zaimportowanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Nie można wczytać treningu z %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>baza danych jest używana przez inny program</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>plik bazy danych jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>nie można odczytać dysku ani na nim zapisać</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>plik bazy danych jest uszkodzony</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>brak pliku bazy danych lub nie można go otworzyć</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>baza danych zgłosiła błąd</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnsavedPractices</name>
    <message>
        <source>Unsaved practice %1</source>
        <extracomment>The name of a document of practices that could not be saved; %1 is its date and time. Keep %1 at the end: the program finds the documents named so by the date and time that end their names.</extracomment>
        <translation>Niezapisany trening %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>Nie udało się zapisać %n treningu w bazie danych treningów. Zapisano go jako %1 i przy następnym uruchomieniu zostanie stamtąd przywrócony.</numerusform>
            <numerusform>Nie udało się zapisać %n treningów w bazie danych treningów. Zapisano je jako %1 i przy następnym uruchomieniu zostaną stamtąd przywrócone.</numerusform>
            <numerusform>Nie udało się zapisać %n treningów w bazie danych treningów. Zapisano je jako %1 i przy następnym uruchomieniu zostaną stamtąd przywrócone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>Nie udało się zapisać %n treningu ani w bazie danych treningów, ani jako dokumentu.</numerusform>
            <numerusform>Nie udało się zapisać %n treningów ani w bazie danych treningów, ani jako dokumentu.</numerusform>
            <numerusform>Nie udało się zapisać %n treningów ani w bazie danych treningów, ani jako dokumentu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Plik %1 pozostaje w folderze %2, dopóki nie zostanie przywrócony lub go nie usuniesz.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Plik %1 w folderze %2 nie został zapisany przez tę wersję programu i nie zostanie przywrócony automatycznie.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Plik %1 zostanie przywrócony do bazy danych treningów, gdy tylko baza przyjmie zapis (teraz: %2). Do tego czasu pozostaje w folderze %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>Z pliku %1 przywrócono %n trening, którego wcześniej nie udało się zapisać.</numerusform>
            <numerusform>Z pliku %1 przywrócono %n treningi, których wcześniej nie udało się zapisać.</numerusform>
            <numerusform>Z pliku %1 przywrócono %n treningów, których wcześniej nie udało się zapisać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Nie udało się usunąć pliku; możesz usunąć go samodzielnie.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Plik %1 w folderze %2 został zmieniony, odkąd zapisał go program, i nie zostanie przywrócony automatycznie.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Jeśli zawiera brakujące treningi, zaimportuj go za pomocą „Otwórz ostatnie treningi”.</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Plik %1 pozostaje w folderze %2: ta wersja programu nie może przywrócić z niego reszty.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aktualizacja oprogramowania układowego nie powiodła się</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Rozpoczynanie aktualizacji oprogramowania układowego</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Kasowanie pamięci flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zapisywanie oprogramowania układowego w urządzeniu</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Sprawdzanie oprogramowania układowego</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Ponowne uruchamianie urządzenia</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Nie można użyć pliku oprogramowania układowego %1: %2.</translation>
    </message>
</context>
</TS>

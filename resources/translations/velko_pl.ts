<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Używana jest poprzednia kalibracja. Jeśli uchwyt czujnika został przestawiony lub przesunięty, należy ponownie przeprowadzić kalibrację.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Aby wprowadzić korektę, kliknij tarczę w miejscu, w którym powinien być rzeczywisty przestrzał. Następny strzał zostanie odpowiednio przesunięty.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Trening %1 zawodnika %2 jest otwarty na stanowisku i nie został usunięty.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Nie można usunąć treningu %1 zawodnika %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Zawodnik %1 ma trening otwarty na stanowisku i nie został usunięty.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Nie można usunąć zawodnika %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Błąd odczytu z %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Plik %1 nie jest prawidłowym dokumentem VELKO.</translation>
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
        <source>Unable to load session %1 of %2.</source>
        <translation>Nie można wczytać treningu %1 zawodnika %2.</translation>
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
</context>
</TS>

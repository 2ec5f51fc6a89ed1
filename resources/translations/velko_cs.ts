<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Přidat střelce</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Střelce nelze uložit</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Toto jméno již existuje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Stávající tréninkové soubory jsou v novějším formátu. Nainstalujte nejnovější verzi programu.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Chyba při otevírání tréninkových souborů.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Řez písma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Umístit %1 m od střelce</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Tisk terče – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulovaná vzdálenost k terči</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Skutečná vzdálenost k vytištěnému terči v metrech</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Tisknout název</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Tisknout okraj</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Tisknout kruhy</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Tisknout čísla kruhů</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Tisknout logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Používá se předchozí kalibrace. Pokud byl držák snímače seřízen nebo posunut, je nutné kalibrovat znovu.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Pro korekci klepněte na terč v místě, kde by podle vás měl být skutečný zásah. Další výstřel bude podle toho posunut.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Trénink %1 střelce %2 je otevřen na střelišti a nebyl smazán.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Trénink %1 střelce %2 nelze smazat.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Střelec %1 má trénink otevřený na střelišti a nebyl smazán.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Střelce %1 nelze smazat.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Chyba při čtení z %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Soubor %1 není platný dokument VELKO.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Pro přístup k treninkům uloženým v novějším formátu nainstalujte nejnovější verzi programu.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Nelze importovat %n soubor.</numerusform>
            <numerusform>Nelze importovat %n soubory.</numerusform>
            <numerusform>Nelze importovat %n souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Nelze exportovat do souboru %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Nelze smazat %n záznam.</numerusform>
            <numerusform>Nelze smazat %n záznamy.</numerusform>
            <numerusform>Nelze smazat %n záznamů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Trénink %1 střelce %2 nelze načíst.</translation>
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
        <translation>Aktualizace firmwaru selhala</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Spouštění aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Mazání paměti flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Zápis firmwaru do zařízení</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Ověřování firmwaru</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Restartování zařízení</translation>
    </message>
</context>
</TS>

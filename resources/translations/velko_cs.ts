<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 verze %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Podpora a aktualizace: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Zavřít diagnostiku</translation>
    </message>
</context>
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
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Toto zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Nutný servis. Kontaktujte technickou podporu VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Ovladač zařízení VELKO není nainstalován nebo je zastaralý. Stáhněte a nainstalujte nejnovější verzi z </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Nedostatečná oprávnění pro zařízení USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Firmware zařízení je zastaralý. Aktualizujte jej na nejnovější verzi</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Snímač %1 při spouštění neodpověděl</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Tréninkovou databázi nebylo možné načíst: %1.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Snímač %1 se používá. Pro načtení nového firmwaru se restartuje a jeho stanoviště se do dokončení aktualizace zastaví. Aktualizovat nyní?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Toto zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Nutný servis. Kontaktujte technickou podporu VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Je k dispozici aktualizace na firmware verze %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Firmware je aktuální</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Připojená zařízení</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stav aktualizace</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Model zařízení</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Žádná připojená zařízení</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Zařízení při spouštění neodpovědělo</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>obsahuje jiný obraz než při spuštění programu</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>není běžný soubor, ale FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>není běžný soubor, ale znakové zařízení</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>není běžný soubor, ale blokové zařízení</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>není běžný soubor, ale socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>není běžný soubor, ale složka</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>není běžný soubor, ale něco neznámého druhu</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nelze číst: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>příliš krátký na soubor firmwaru</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nelze otevřít: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>změnil se během otevírání</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>stejný obraz jako %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>jeho název neobsahuje ani ID produktu, ani verzi hardwaru</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>jeho velikost se liší od té, kterou udává jeho obsah</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>není soubor firmwaru tohoto formátu</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>jeho kontrolní součet neodpovídá obsahu</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>jeho ID produktu nebo verze hardwaru se liší od názvu</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Firmware: soubor %1 byl přeskočen: %2.</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Opravdu chcete ukončit program?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Vyžaduje pozornost</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Zobrazit okno na celou obrazovku</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Střelba</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Mazání…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Export do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Ukládání tréninku…</translation>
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
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Trénink se nepodařilo uložit: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nepodporovaný terč</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n výstřel</numerusform>
            <numerusform>%n výstřely</numerusform>
            <numerusform>%n výstřelů</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Vyberte soubory k importu</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Soubory Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Vyberte soubor pro export</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Střelci</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Žádné položky</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Tréninky</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Opravdu chcete trvale smazat vybrané položky?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Načítání tréninků…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Předchozí trénink</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Další trénink</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Zamiřte na terč a uvidíte zorné pole optického snímače. Vystřelte a odveďte zbraň z terče, zobrazí se náhled.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Režim náhledu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Citlivost na výstřel</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. citlivost</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. citlivost</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Velmi citlivý režim</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrovat cizí výstřely</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Zpět ke střelbě</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Vyčistit terč</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Toto zařízení není touto verzí programu podporováno</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Nutný servis. Kontaktujte technickou podporu VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Firmware zařízení je zastaralý. Aktualizujte jej na nejnovější verzi</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Toto zařízení se již používá v jiném okně</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Je k dispozici aktualizace na firmware verze %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (v. č.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (v. č.: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Žádná zařízení</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Zařízení při spouštění neodpovědělo</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Bez střelce</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Ráže</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Tisk terče</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Ukončit trénink</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Provést korekci</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nový trénink</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Opravdu chcete trénink začít znovu?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Pokračovat v přehrávání</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pozastavit přehrávání</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Zastavit přehrávání</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Přizpůsobit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Výběr střelce</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Nastavení zařízení | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Výběr terče | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrace | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Trénink | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Trénink | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nové okno</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Zobrazit okno na celou obrazovku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Zahájit nový trénink</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Otevřít nedávné tréninky</translation>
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
        <translation>Vykresluje se pomocí OpenGL na %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Vykresluje se pomocí OpenGL, jak požaduje %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Vykresluje se pomocí OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Vykresluje se softwarovým vykreslovačem: OpenGL je zde jen softwarový rasterizér %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Vykresluje se softwarovým vykreslovačem: OpenGL není k dispozici.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Vykresluje se softwarovým vykreslovačem, jak požaduje %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Vykresluje se softwarovým vykreslovačem.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Vykresluje se pomocí grafického rozhraní %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>číslo záznamu řádku</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>identifikátor tréninku</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>střelec tréninku</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>terč tréninku</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>jednotka vzdálenosti tréninku</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>vzdálenost tréninku</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>jednotka ráže tréninku</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>ráže tréninku</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>čas začátku tréninku</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>počet výstřelů tréninku</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>vzorkovací frekvence tréninku</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>střelecká poloha tréninku</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>komentáře tréninku</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>doplňková data tréninku</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>jméno střelce</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>trénink stopy míření</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>čas začátku stopy míření</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>okamžik vstupu stopy míření do terče</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>vzorky stopy míření</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>poloha vzorku stopy míření</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>úhel vzorku stopy míření</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>doplňková data stopy míření</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>stopa míření výstřelu</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>čas výstřelu</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>místo výstřelu v jeho stopě míření</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>poloha výstřelu mezi dvěma vzorky</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>série výstřelu</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>značka minutí výstřelu</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>doplňková data výstřelu</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 má hodnotu %2, mimo povolený rozsah (%3 až %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 má hodnotu %2, která není celé číslo</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 není číslo</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 má hodnotu %2, kterou tento program nezná</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 se nedá přečíst</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 zabírají %2 bajtů, víc, než tam tento program zapisuje (nejvýše %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>stopa míření nepatří k žádnému tréninku</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>výstřel nepatří k žádné stopě míření</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>výstřel neleží na stopě míření, která ho obsahuje</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 připadá mezi dvě milisekundy (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 se nedají přečíst</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>stopa míření neobsahuje žádný vzorek</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 má hodnotu %2, ale stopy míření tréninku obsahují %Ln výstřel</numerusform>
            <numerusform>%1 má hodnotu %2, ale stopy míření tréninku obsahují %Ln výstřely</numerusform>
            <numerusform>%1 má hodnotu %2, ale stopy míření tréninku obsahují %Ln výstřelů</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>doplňková data tréninku, jeho stop míření a výstřelů zabírají dohromady víc místa, než tento program zapisuje pro jeden trénink</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 má hodnotu %2 v podobě, kterou tento program nezapisuje</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>první výstřel tréninku je v sérii %1, ale tento program začíná každý trénink sérií %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>výstřel je v sérii %1 po výstřelu v sérii %2, ale tento program čísluje série jednu po druhé</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 připadá na %2, mimo povolený rozsah (%3 až %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Pozadí terče</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Terč „bílá“</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Terč „černá“</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Výstřel</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Okraj výstřelu</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Vybraný výstřel</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Okraj vybraného výstřelu</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Záměrný bod</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Stopa 1 s před výstřelem</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Stopa po výstřelu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Po výstřelu automaticky přehrát stopu míření</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Přehrát zvuk výstřelu</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Před ukončením programu požádat o potvrzení</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frekvence elektrické sítě</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Některé typy světel mohou způsobovat výrazné blikání.
Pro lepší činnost snímače zvolte frekvenci sítě odpovídající vašemu regionu.
Změna se projeví po opětovném spuštění tréninků.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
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
        <translation>Automaticky zjištěná frekvence sítě (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>V této zemi (%1) se používá frekvence sítě 50 i 60 Hz. Zvolte správnou frekvenci ručně.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Vymazat data</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Opravdu chcete trvale smazat všechna data?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automaticky zjištěná frekvence sítě je %1 Hz.</translation>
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
        <translation>Série %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Pořadí výstřelu</translation>
    </message>
    <message>
        <source>D</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Směr zásahu vůči středu</translation>
    </message>
    <message>
        <source>R</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Hodnota zásahu</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Č</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Doba míření</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Rychlost stopy míření (kontrolní interval) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Střelec %1 má trénink otevřený na stanovišti a nebyl smazán.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Střelce %1 nelze smazat.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Pro přístup k tréninkům uloženým v novějším formátu nainstalujte nejnovější verzi programu.</translation>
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
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>neznámého data</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>nepodporovaný terč</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Trénink z %1 (%2) je otevřen na stanovišti a nebyl smazán.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Trénink z %1 (%2) nelze smazat.</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Trénink z %1 (%2) nelze načíst.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Trénink z %1 (%2) nelze uložit: jeho doplňková data jsou větší, než tréninková databáze pojme.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>tréninková databáze zápis odmítla</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>tréninková databáze není otevřená</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>jeho doplňková data jsou větší, než tréninková databáze pojme</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Soubor %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Soubor %1 není dokument s tréninky.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Soubor %1 je poškozený.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Soubor %1 byl vytvořen novější verzí programu.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportováno do %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Soubor %1 byl vytvořen starší verzí programu a nelze jej importovat.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Soubor %1 neobsahuje žádný trénink.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Soubor %1 nebylo možné uložit do tréninkové databáze: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Trénink z %1 (%2) v souboru %3 už v tréninkové databázi je.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Trénink z %1 (%2) v souboru %3 se liší od tréninku v tréninkové databázi, který zůstal zachován.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Trénink z %1 (%2) v souboru %3 je otevřen na stanovišti a nebyl doplněn.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Trénink z %1 (%2) byl doplněn o výstřely ze souboru %3, které v tréninkové databázi chyběly.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: importován %n trénink.</numerusform>
            <numerusform>%1: importovány %n tréninky.</numerusform>
            <numerusform>%1: importováno %n tréninků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n trénink doplněn o výstřely, které v tréninkové databázi chyběly.</numerusform>
            <numerusform>%1: %n tréninky doplněny o výstřely, které v tréninkové databázi chyběly.</numerusform>
            <numerusform>%1: %n tréninků doplněno o výstřely, které v tréninkové databázi chyběly.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n trénink už v tréninkové databázi je.</numerusform>
            <numerusform>%1: %n tréninky už v tréninkové databázi jsou.</numerusform>
            <numerusform>%1: %n tréninků už v tréninkové databázi je.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n trénink se liší od tréninku v tréninkové databázi, který zůstal zachován.</numerusform>
            <numerusform>%1: %n tréninky se liší od tréninků v tréninkové databázi, které zůstaly zachovány.</numerusform>
            <numerusform>%1: %n tréninků se liší od tréninků v tréninkové databázi, které zůstaly zachovány.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n trénink otevřený na stanovišti nebyl doplněn.</numerusform>
            <numerusform>%1: %n tréninky otevřené na stanovišti nebyly doplněny.</numerusform>
            <numerusform>%1: %n tréninků otevřených na stanovišti nebylo doplněno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n trénink</numerusform>
            <numerusform>%n tréninky</numerusform>
            <numerusform>%n tréninků</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Soubor %1 nelze pro import zkopírovat: ve složce %2 už není místo.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Tréninková databáze %1 je poškozená; nebyla otevřena a zůstává beze změny.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Tréninková databáze %1 je poškozená a nepodařilo se vytvořit její záložní kopii.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Tréninková databáze %1 je poškozená. Byla vytvořena její záložní kopie %2; co z ní lze ještě přečíst, se dál používá.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Tréninkové záznamy nelze smazat: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Trénink z %1 (%2) nelze smazat: %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Střelce %1 nelze smazat: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Trénink z %1 (%2) nelze uložit: %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Střelce %1 nelze uložit: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Soubor %1 nelze pro import zkopírovat: ve složce %2 nelze vytvářet nové soubory.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: trénink z %2 (%3) nebyl importován: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Soubor %1 je poškozený mimo své tréninky: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>jeho terč tento program nezná (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>obsahuje více než %1 stop míření, tedy víc, než tento program zaznamená v jednom tréninku</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>obsahuje více než %1 výstřelů, tedy víc, než tento program zaznamená v jednom tréninku</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>obsahuje více než %1 vzorků míření, tedy víc, než tento program zaznamená v jednom tréninku</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>obsahuje tentýž výstřel dvakrát</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Trénink z %1 (%2) v souboru %3 nebyl importován: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: další %n trénink nebyl importován.</numerusform>
            <numerusform>%1: další %n tréninky nebyly importovány.</numerusform>
            <numerusform>%1: dalších %n tréninků nebylo importováno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Trénink z %1 (%2) nelze načíst: %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>databázi používá jiný program</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>soubor databáze je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>z disku nelze číst nebo na něj zapisovat</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>soubor databáze je poškozený</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>soubor databáze chybí nebo jej nelze otevřít</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>databáze ohlásila chybu</translation>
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
        <translation>Neuložený trénink %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n trénink se nepodařilo uložit do tréninkové databáze. Byl uložen jako %1 a při příštím spuštění bude odtud obnoven.</numerusform>
            <numerusform>%n tréninky se nepodařilo uložit do tréninkové databáze. Byly uloženy jako %1 a při příštím spuštění budou odtud obnoveny.</numerusform>
            <numerusform>%n tréninků se nepodařilo uložit do tréninkové databáze. Byly uloženy jako %1 a při příštím spuštění budou odtud obnoveny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n trénink se nepodařilo uložit ani do tréninkové databáze, ani jako dokument.</numerusform>
            <numerusform>%n tréninky se nepodařilo uložit ani do tréninkové databáze, ani jako dokument.</numerusform>
            <numerusform>%n tréninků se nepodařilo uložit ani do tréninkové databáze, ani jako dokument.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Soubor %1 zůstává ve složce %2, dokud nebude obnoven nebo dokud jej nesmažete.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Soubor %1 ve složce %2 nezapsala tato verze programu, a proto nebude obnoven automaticky.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Soubor %1 bude obnoven do tréninkové databáze, jakmile databáze přijme zápis (nyní: %2). Do té doby zůstává ve složce %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n trénink, který dříve nebylo možné uložit, byl obnoven ze souboru %1.</numerusform>
            <numerusform>%n tréninky, které dříve nebylo možné uložit, byly obnoveny ze souboru %1.</numerusform>
            <numerusform>%n tréninků, které dříve nebylo možné uložit, bylo obnoveno ze souboru %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Soubor nebylo možné odstranit; můžete jej smazat.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Soubor %1 ve složce %2 se od chvíle, kdy jej program zapsal, změnil, a proto nebude obnoven automaticky.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Pokud obsahuje chybějící tréninky, importujte jej v části „Otevřít nedávné tréninky“.</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Soubor %1 zůstává ve složce %2: tato verze programu z něj zbytek obnovit nedokáže.</translation>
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
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Soubor firmwaru %1 nelze použít: %2.</translation>
    </message>
</context>
</TS>

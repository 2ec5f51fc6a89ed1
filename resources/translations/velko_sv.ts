<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Support och uppdateringar: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Stäng diagnostik</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Lägg till skytt</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Det går inte att spara skytten</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Namnet finns redan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Befintliga träningsfiler har ett nyare format. Installera den senaste programvaran.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Fel vid öppning av träningsfilerna.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service krävs. Kontakta VELKO:s tekniska support</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Drivrutinen för VELKO-enheten är inte installerad eller är inaktuell. Hämta och installera den senaste från </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Otillräcklig behörighet för USB-enheten</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens inbyggda programvara är inaktuell. Uppdatera till den senaste versionen</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Sensorn %1 svarade inte vid starten</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Träningsdatabasen kunde inte läsas: %1.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Sensorn %1 används. Den startar om för att läsa in den nya inbyggda programvaran, och dess skjutplats stannar tills uppdateringen är klar. Uppdatera nu?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service krävs. Kontakta VELKO:s tekniska support</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>En uppdatering av den inbyggda programvaran till version %1 finns tillgänglig</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Den inbyggda programvaran är aktuell</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Anslutna enheter</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Uppdateringsstatus</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Enhetsmodell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Maskinvaruversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version av inbyggd programvara</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Inga enheter anslutna</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Enheten svarade inte vid starten</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>”%1”</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>den innehåller en annan avbild än när programmet startade</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>inte en vanlig fil utan en FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>inte en vanlig fil utan en teckenenhet</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>inte en vanlig fil utan en blockenhet</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>inte en vanlig fil utan en socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>inte en vanlig fil utan en mapp</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>inte en vanlig fil utan något av okänd typ</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan inte läsas: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>för kort för en fil med inbyggd programvara</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>ändrades medan den öppnades</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>samma avbild som %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>namnet innehåller inget produkt-id och ingen hårdvaruversion</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>storleken skiljer sig från den som innehållet anger</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>inte en fil med inbyggd programvara i detta format</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>kontrollsumman stämmer inte med innehållet</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>produkt-id eller hårdvaruversion skiljer sig från namnet</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Inbyggd programvara: %1 hoppades över: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Teckenstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Vill du avsluta programmet?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Din uppmärksamhet behövs</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Lämna helskärmsläget</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Visa fönstret i helskärm</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skytte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Tar bort…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerar %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exporterar till %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Sparar träningen…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Placeras %1 m från skytten</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut tavla – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulerat avstånd till tavlan</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Verkligt avstånd till den utskrivna tavlan i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut rubrik</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ram</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut poängringar</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringsiffror</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Skriv ut VELKO-logotyp</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Föregående kalibrering används. Om sensorfästet har justerats eller flyttats måste du kalibrera om.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Korrigera genom att klicka på tavlan där du anser att den verkliga träffen ska vara. Nästa skott flyttas i enlighet med detta.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Träningen kunde inte sparas: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Tavlan stöds inte</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n skott</numerusform>
            <numerusform>%n skott</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Välj filer att importera</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko-filer (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Välj fil att exportera till</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Skyttar</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Inga objekt</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Träningar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Vill du ta bort de markerade objekten permanent?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Läser in träningar…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Föregående träning</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Nästa träning</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Sikta mot tavlan för att se den optiska sensorns synfält. Skjut ett skott och för sedan bort vapnet från tavlan för att se förhandsbilden.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Skottkänslighet</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. känslighet</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. känslighet</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Extra känsligt läge</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrera andras skott</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Tillbaka till skytte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Rensa tavlan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten stöds inte av den här programversionen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service krävs. Kontakta VELKO:s tekniska support</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens inbyggda programvara är inaktuell. Uppdatera till den senaste versionen</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Enheten används redan i ett annat fönster</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>En uppdatering av den inbyggda programvaran till version %1 finns tillgänglig</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (serienr: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (serienr: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Inga enheter</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Enheten svarade inte vid starten</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Ingen skytt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Skriv ut tavla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Avsluta träning</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korrigera</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Ny träning</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Vill du starta om träningen?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Starta uppspelning</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Återuppta uppspelning</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pausa uppspelning</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Stoppa uppspelning</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Välj skytt</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfigurera utrustning | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Välj tavla | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrering | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Träning | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Träning | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Arkiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nytt fönster</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Lämna helskärmsläget</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Visa fönstret i helskärm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Starta ny träning</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Öppna senaste träningar</translation>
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
        <translation>Ritar med OpenGL på %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Ritar med OpenGL, enligt %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Ritar med OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Ritar med programvarurenderaren: OpenGL är här bara programvarurastreraren %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Ritar med programvarurenderaren: OpenGL är inte tillgängligt.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Ritar med programvarurenderaren, enligt %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Ritar med programvarurenderaren.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Ritar med grafikgränssnittet %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>löpnumret för en rad</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>identifieraren för en träning</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>skytten för en träning</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>tavlan för en träning</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>avståndets enhet för en träning</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>avståndet för en träning</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>kaliberns enhet för en träning</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>kalibern för en träning</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>starttiden för en träning</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>antalet skott för en träning</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>samplingsfrekvensen för en träning</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>skjutställningen för en träning</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>kommentarerna för en träning</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>tilläggsdata för en träning</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>namnet på en skytt</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>träningen för ett siktspår</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>starttiden för ett siktspår</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>tidpunkten då ett siktspår nådde tavlan</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>mätpunkterna i ett siktspår</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>läget för en mätpunkt i ett siktspår</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>vinkeln för en mätpunkt i ett siktspår</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>tilläggsdata för ett siktspår</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>siktspåret för ett skott</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>tiden för ett skott</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>skottets plats i sitt siktspår</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>skottets läge mellan två mätpunkter</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>serien för ett skott</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>bommarkeringen för ett skott</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>tilläggsdata för ett skott</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 är %2, utanför det tillåtna intervallet (%3 till %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 är %2, inte ett heltal</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 är inget tal</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 saknas</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 är %2, ett värde som det här programmet inte känner till</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 går inte att läsa</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 tar %2 byte, mer än det här programmet skriver där (högst %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>ett siktspår hör inte till någon träning</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>ett skott hör inte till något siktspår</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>ett skott ligger inte på det siktspår som innehåller det</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 hamnar mellan två millisekunder (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 saknas</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 går inte att läsa</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>ett siktspår innehåller inte en enda mätpunkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 är %2, men träningens siktspår innehåller %Ln skott</numerusform>
            <numerusform>%1 är %2, men träningens siktspår innehåller %Ln skott</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>tilläggsdata för en träning, dess siktspår och skott tar tillsammans mer plats än det här programmet skriver för en träning</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 är %2, en form som det här programmet inte skriver</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>det första skottet i en träning är i serie %1, men det här programmet börjar varje träning med serie %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>ett skott är i serie %1 efter ett skott i serie %2, men det här programmet numrerar serierna i tur och ordning</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 är %2, utanför det tillåtna intervallet (%3 till %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Tavlans bakgrund</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Tavla ”vit”</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Tavla ”svart”</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Skott</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Skottkant</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Valt skott</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Kant på valt skott</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Siktpunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spår</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Spår 1 s före skottet</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Spår efter skottet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Spela upp siktspåret automatiskt efter skottet</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Spela skottljud</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Fråga innan programmet stängs</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Nätfrekvens</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Vissa lampor kan orsaka kraftigt flimmer.
Välj nätfrekvensen för din region för att förbättra sensorns prestanda.
Starta om träningarna för att ändringen ska gälla.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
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
        <translation>Automatiskt identifierad nätfrekvens för %1 är %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Både 50 och 60 Hz nätfrekvens används i %1. Välj rätt frekvens manuellt.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Återställ data</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Vill du ta bort alla data permanent?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatiskt identifierad nätfrekvens är %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Fönster %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Skottnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Träffens riktning i förhållande till mitten</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Siktningstid</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Siktspårets hastighet (kontrollintervall) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Skytten %1 har en träning öppen på en skjutplats och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Det går inte att ta bort skytten %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installera den senaste programvaran för att komma åt träningar som sparats i ett nyare format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Det går inte att importera %n fil.</numerusform>
            <numerusform>Det går inte att importera %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Det går inte att exportera till filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Det går inte att ta bort %n post.</numerusform>
            <numerusform>Det går inte att ta bort %n poster.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>okänt datum</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>tavla som inte stöds</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Träningen från %1 (%2) är öppen på en skjutplats och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Det går inte att ta bort träningen från %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Det går inte att läsa in träningen från %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Det går inte att spara träningen från %1 (%2): dess tilläggsdata är större än vad träningsdatabasen rymmer.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>träningsdatabasen avvisade skrivningen</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>träningsdatabasen är inte öppen</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>dess tilläggsdata är större än vad träningsdatabasen rymmer</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Det går inte att läsa filen %1.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Filen %1 är inte ett träningsdokument.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Filen %1 är skadad.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Filen %1 har skrivits av en nyare version av programmet.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporterat till %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Filen %1 har skrivits av en äldre version av programmet och kan inte importeras.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Filen %1 innehåller ingen träning.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Filen %1 kunde inte sparas i träningsdatabasen: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Träningen från %1 (%2) i %3 finns redan i träningsdatabasen.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Träningen från %1 (%2) i %3 skiljer sig från den i träningsdatabasen, som behölls.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Träningen från %1 (%2) i %3 är öppen på en skjutplats och kompletterades inte.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Träningen från %1 (%2) kompletterades med skotten från %3 som saknades i träningsdatabasen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n träning importerad.</numerusform>
            <numerusform>%1: %n träningar importerade.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n träning kompletterad med skotten som saknades i träningsdatabasen.</numerusform>
            <numerusform>%1: %n träningar kompletterade med skotten som saknades i träningsdatabasen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n träning finns redan i träningsdatabasen.</numerusform>
            <numerusform>%1: %n träningar finns redan i träningsdatabasen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n träning skiljer sig från den i träningsdatabasen, som behölls.</numerusform>
            <numerusform>%1: %n träningar skiljer sig från dem i träningsdatabasen, som behölls.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n träning som är öppen på en skjutplats kompletterades inte.</numerusform>
            <numerusform>%1: %n träningar som är öppna på en skjutplats kompletterades inte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n träning</numerusform>
            <numerusform>%n träningar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Filen %1 kunde inte kopieras för importen: det finns inget utrymme kvar i %2.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Träningsdatabasen %1 är skadad; den öppnades inte och lämnas som den är.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Träningsdatabasen %1 är skadad, och det gick inte att göra en säkerhetskopia av den.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Träningsdatabasen %1 är skadad. En säkerhetskopia av den gjordes som %2; det som fortfarande går att läsa av den används vidare.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Det går inte att ta bort träningsdata: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Det går inte att ta bort träningen från %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Det går inte att ta bort skytten %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Det går inte att spara träningen från %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Det går inte att spara skytten %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Filen %1 kunde inte kopieras för importen: mappen %2 tar inte emot nya filer.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: träningen från %2 (%3) importerades inte: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Filen %1 är skadad utanför sina träningar: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>den är skjuten på en tavla som det här programmet inte känner till (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>den innehåller fler än %1 siktspår, fler än det här programmet registrerar i en träning</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>den innehåller fler än %1 skott, fler än det här programmet registrerar i en träning</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>den innehåller fler än %1 mätpunkter från siktningen, fler än det här programmet registrerar i en träning</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>den innehåller samma skott två gånger</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>den är skadad</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Träningen från %1 (%2) i %3 importerades inte: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: ytterligare %n träning importerades inte.</numerusform>
            <numerusform>%1: ytterligare %n träningar importerades inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Det går inte att läsa in träningen från %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>databasen används av ett annat program</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>databasfilen är skrivskyddad</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>disken kunde inte läsas eller skrivas</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>databasfilen är skadad</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>databasfilen saknas eller kan inte öppnas</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>databasen rapporterade ett fel</translation>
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
        <translation>Osparad träning %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n träning kunde inte sparas i träningsdatabasen. Den sparades som %1 och återställs därifrån vid nästa start.</numerusform>
            <numerusform>%n träningar kunde inte sparas i träningsdatabasen. De sparades som %1 och återställs därifrån vid nästa start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n träning kunde varken sparas i träningsdatabasen eller som dokument.</numerusform>
            <numerusform>%n träningar kunde varken sparas i träningsdatabasen eller som dokument.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Filen %1 ligger kvar i %2 tills den har återställts eller du tar bort den.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Filen %1 i %2 skrevs inte av den här versionen av programmet och återställs inte automatiskt.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Filen %1 återställs i träningsdatabasen så snart databasen tillåter skrivning (nu: %2). Tills dess ligger den kvar i %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n träning som inte kunde sparas tidigare har återställts från %1.</numerusform>
            <numerusform>%n träningar som inte kunde sparas tidigare har återställts från %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Filen kunde inte tas bort; du kan ta bort den själv.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Filen %1 i %2 har ändrats sedan programmet skrev den och återställs inte automatiskt.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Om den innehåller träningar som saknas kan du importera den från ”Öppna senaste träningar”.</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Filen %1 ligger kvar i %2: den här versionen av programmet kan inte återställa resten av den.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Uppdateringen av den inbyggda programvaran misslyckades</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Startar uppdateringen av den inbyggda programvaran</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Raderar flashminnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver den inbyggda programvaran till enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerar den inbyggda programvaran</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Startar om enheten</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Filen med inbyggd programvara %1 kan inte användas: %2.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versjon %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Støtte og oppdateringer: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Lukk diagnostikk</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Legg til skytter</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Kan ikke lagre skytteren</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Navnet finnes allerede</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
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
        <translation>Eksisterende treningsfiler har et nyere format. Installer nyeste programvare.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Feil ved åpning av treningsfilene.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service kreves. Kontakt VELKOs tekniske støtte</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Driveren for VELKO-enheten er ikke installert eller er utdatert. Last ned og installer den nyeste fra </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Mangler tillatelse til USB-enheten</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens fastvare er utdatert. Oppdater til nyeste versjon</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Sensoren %1 svarte ikke under oppstarten</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Treningsdatabasen kunne ikke leses: %1.</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Sensoren %1 er i bruk. Den starter på nytt for å ta i bruk den nye fastvaren, og standplassen stopper til oppdateringen er ferdig. Oppdatere nå?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service kreves. Kontakt VELKOs tekniske støtte</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Oppdatering til fastvareversjon %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Fastvaren er oppdatert</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Tilkoblede enheter</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Oppdateringsstatus</translation>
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
        <translation>Maskinvareversjon</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Ingen enheter tilkoblet</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Enheten svarte ikke under oppstarten</translation>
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
        <translation>den inneholder et annet bilde enn da programmet startet</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>ikke en vanlig fil, men en FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>ikke en vanlig fil, men en tegnenhet</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>ikke en vanlig fil, men en blokkenhet</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>ikke en vanlig fil, men en socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>ikke en vanlig fil, men en mappe</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>ikke en vanlig fil, men noe av ukjent type</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>for kort for en fastvarefil</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan ikke åpnes: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>ble endret mens den ble åpnet</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>samme bilde som %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>navnet inneholder verken produkt-ID eller maskinvareversjon</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>størrelsen avviker fra den innholdet oppgir</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>ikke en fastvarefil i dette formatet</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>kontrollsummen stemmer ikke med innholdet</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>produkt-ID eller maskinvareversjon avviker fra navnet</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Fastvare: %1 hoppet over: %2.</translation>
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
        <translation>Velg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Skriftstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Vil du avslutte programmet?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Trenger din oppmerksomhet</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Vis vinduet i fullskjerm</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Skyting</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Sletter…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerer %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Eksporterer til %1</translation>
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
        <translation>Lagrer treningen…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Plasseres %1 m fra skytteren</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut skive – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulert avstand til skiven</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Faktisk avstand til den utskrevne skiven i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut tittel</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ramme</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut poengringer</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringtall</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Skriv ut VELKO-logo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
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
        <translation>Forrige kalibrering brukes. Hvis sensorfestet er justert eller flyttet, må du kalibrere på nytt.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>For å korrigere klikker du på skiven der du mener det virkelige treffet skal være. Neste skudd flyttes tilsvarende.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Treningen kunne ikke lagres: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Skiven støttes ikke</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n skudd</numerusform>
            <numerusform>%n skudd</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Velg filer som skal importeres</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko-filer (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Velg fil å eksportere til</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Skyttere</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Ingen elementer</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Treninger</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Vil du slette de valgte elementene permanent?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Leser inn treninger…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Forrige trening</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Neste trening</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Sikt mot skiven for å se synsfeltet til den optiske sensoren. Avfyr et skudd og flytt våpenet bort fra skiven for å se forhåndsvisningen.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Skuddfølsomhet</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Maks. følsomhet</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. følsomhet</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Ekstra følsom modus</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrer andres skudd</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Tilbake til skyting</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Tøm skiven</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Enheten støttes ikke av denne programversjonen</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Service kreves. Kontakt VELKOs tekniske støtte</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Enhetens fastvare er utdatert. Oppdater til nyeste versjon</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Denne enheten brukes allerede i et annet vindu</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Oppdatering til fastvareversjon %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (serienr.: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (serienr.: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ingen enheter</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Enheten svarte ikke under oppstarten</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Ingen skytter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Skriv ut skive</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Avslutt trening</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korriger</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Ny trening</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Vil du starte treningen på nytt?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Start avspilling</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Fortsett avspilling</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Sett avspilling på pause</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Stopp avspilling</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Velg skytter</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Konfigurer utstyr | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Velg skive | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrering | %1 | %2 | %3%4</translation>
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
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Arkiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nytt vindu</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Vis vinduet i fullskjerm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Start ny trening</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Åpne nylige treninger</translation>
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
        <translation>Tegner med OpenGL på %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Tegner med OpenGL, slik %1 ber om.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Tegner med OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Tegner med programvaregjengiveren: OpenGL er her bare programvarerasterisereren %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Tegner med programvaregjengiveren: OpenGL er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Tegner med programvaregjengiveren, slik %1 ber om.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Tegner med programvaregjengiveren.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Tegner med grafikkgrensesnittet %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>løpenummeret til en rad</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>identifikatoren til en trening</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>skytteren til en trening</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>skiven til en trening</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>avstandsenheten til en trening</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>avstanden til en trening</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>kaliberenheten til en trening</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>kaliberet til en trening</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>starttiden til en trening</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>antall skudd i en trening</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>samplingsfrekvensen til en trening</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>skytestillingen til en trening</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>kommentarene til en trening</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>tilleggsdataene til en trening</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>navnet på en skytter</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>treningen til et siktespor</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>starttiden til et siktespor</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>tidspunktet da et siktespor kom inn på skiven</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>målepunktene i et siktespor</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>posisjonen til et målepunkt i et siktespor</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>vinkelen til et målepunkt i et siktespor</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>tilleggsdataene til et siktespor</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>siktesporet til et skudd</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>tiden for et skudd</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>plassen til et skudd i siktesporet sitt</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>posisjonen til et skudd mellom to målepunkter</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>serien til et skudd</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>bommarkeringen til et skudd</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>tilleggsdataene til et skudd</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 er %2, utenfor det tillatte området (%3 til %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 er %2, ikke et heltall</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 er ikke et tall</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 mangler</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 er %2, en verdi dette programmet ikke kjenner</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kan ikke leses</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 tar %2 byte, mer enn dette programmet skriver der (høyst %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>et siktespor hører ikke til noen trening</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>et skudd hører ikke til noe siktespor</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>et skudd ligger ikke på siktesporet som inneholder det</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 faller mellom to millisekunder (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 mangler</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 kan ikke leses</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>et siktespor inneholder ikke ett eneste målepunkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 er %2, men treningens siktespor inneholder %Ln skudd</numerusform>
            <numerusform>%1 er %2, men treningens siktespor inneholder %Ln skudd</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>tilleggsdataene til en trening, dens siktespor og skudd tar til sammen mer plass enn dette programmet skriver for én trening</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 er %2, en form dette programmet ikke skriver</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>det første skuddet i en trening er i serie %1, men dette programmet begynner hver trening med serie %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>et skudd er i serie %1 etter et skudd i serie %2, men dette programmet nummererer seriene fortløpende</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 er %2, utenfor det tillatte området (%3 til %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Skivebakgrunn</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Skive «hvit»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Skive «svart»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Skudd</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Skuddkant</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Valgt skudd</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Kant på valgt skudd</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Siktepunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Spor 1 s før skuddet</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Spor etter skuddet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Spill av siktesporet automatisk etter skuddet</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Spill skuddlyd</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Be om bekreftelse når programmet avsluttes</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Nettfrekvens</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Enkelte lamper kan gi kraftig flimring.
Velg nettfrekvensen for din region for å bedre sensorens ytelse.
Du må starte treningene på nytt for at endringen skal tre i kraft.</translation>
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
        <translation>Automatisk registrert nettfrekvens for %1 er %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Både 50 og 60 Hz nettfrekvens brukes i %1. Velg riktig frekvens manuelt.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farger</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Tilbakestill data</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Vil du slette alle data permanent?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatisk registrert nettfrekvens er %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Vindu %1</translation>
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
        <translation>Skuddnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Treffets retning i forhold til sentrum</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Siktetid</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Siktesporets hastighet (kontrollintervall) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Skytteren %1 har en trening åpen på en standplass og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Kan ikke slette skytteren %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installer nyeste programvare for å få tilgang til treninger lagret i et nyere format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Kan ikke importere %n fil.</numerusform>
            <numerusform>Kan ikke importere %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Kan ikke eksportere til filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Kan ikke slette %n post.</numerusform>
            <numerusform>Kan ikke slette %n poster.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>ukjent dato</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>skive som ikke støttes</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Treningen fra %1 (%2) er åpen på en standplass og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Kan ikke slette treningen fra %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Kan ikke laste inn treningen fra %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Kan ikke lagre treningen fra %1 (%2): tilleggsdataene er mer enn treningsdatabasen kan romme.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>treningsdatabasen avviste skrivingen</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>treningsdatabasen er ikke åpen</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>tilleggsdataene er mer enn treningsdatabasen kan romme</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Filen %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Filen %1 er ikke et treningsdokument.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Filen %1 er skadet.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Filen %1 er skrevet av en nyere versjon av programmet.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Eksportert til %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Filen %1 er skrevet av en eldre versjon av programmet og kan ikke importeres.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Filen %1 inneholder ingen trening.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Filen %1 kunne ikke lagres i treningsdatabasen: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Treningen fra %1 (%2) i %3 finnes allerede i treningsdatabasen.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Treningen fra %1 (%2) i %3 avviker fra den i treningsdatabasen, som ble beholdt.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Treningen fra %1 (%2) i %3 er åpen på en standplass og ble ikke komplettert.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Treningen fra %1 (%2) ble komplettert med skuddene fra %3 som manglet i treningsdatabasen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n trening importert.</numerusform>
            <numerusform>%1: %n treninger importert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n trening komplettert med skuddene som manglet i treningsdatabasen.</numerusform>
            <numerusform>%1: %n treninger komplettert med skuddene som manglet i treningsdatabasen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n trening finnes allerede i treningsdatabasen.</numerusform>
            <numerusform>%1: %n treninger finnes allerede i treningsdatabasen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n trening avviker fra den i treningsdatabasen, som ble beholdt.</numerusform>
            <numerusform>%1: %n treninger avviker fra dem i treningsdatabasen, som ble beholdt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n trening som er åpen på en standplass, ble ikke komplettert.</numerusform>
            <numerusform>%1: %n treninger som er åpne på en standplass, ble ikke komplettert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n trening</numerusform>
            <numerusform>%n treninger</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Filen %1 kunne ikke kopieres for importen: det er ikke mer plass i %2.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Treningsdatabasen %1 er skadet; den ble ikke åpnet og blir stående som den er.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Treningsdatabasen %1 er skadet, og det kunne ikke tas en sikkerhetskopi av den.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Treningsdatabasen %1 er skadet. Det ble tatt en sikkerhetskopi av den som %2; det som fortsatt kan leses av den, brukes videre.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Kan ikke slette treningsdataene: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Kan ikke slette treningen fra %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Kan ikke slette skytteren %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Kan ikke lagre treningen fra %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Kan ikke lagre skytteren %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Filen %1 kunne ikke kopieres for importen: mappen %2 tar ikke imot nye filer.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: treningen fra %2 (%3) ble ikke importert: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Filen %1 er skadet utenfor treningene sine: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>den er skutt på en skive som dette programmet ikke kjenner (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>den inneholder mer enn %1 siktespor, mer enn dette programmet registrerer i én trening</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>den inneholder mer enn %1 skudd, mer enn dette programmet registrerer i én trening</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>den inneholder mer enn %1 målepunkter fra siktingen, mer enn dette programmet registrerer i én trening</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>den inneholder det samme skuddet to ganger</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>den er skadet</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Treningen fra %1 (%2) i %3 ble ikke importert: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: %n trening til ble ikke importert.</numerusform>
            <numerusform>%1: %n treninger til ble ikke importert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Kan ikke laste inn treningen fra %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>databasen brukes av et annet program</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>databasefilen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>disken kunne ikke leses eller skrives til</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>databasefilen er skadet</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>databasefilen mangler eller kan ikke åpnes</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>databasen rapporterte en feil</translation>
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
        <translation>Ulagret trening %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n trening kunne ikke lagres i treningsdatabasen. Den ble lagret som %1 og gjenopprettes derfra ved neste oppstart.</numerusform>
            <numerusform>%n treninger kunne ikke lagres i treningsdatabasen. De ble lagret som %1 og gjenopprettes derfra ved neste oppstart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n trening kunne verken lagres i treningsdatabasen eller som dokument.</numerusform>
            <numerusform>%n treninger kunne verken lagres i treningsdatabasen eller som dokument.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Filen %1 blir liggende i %2 til den er gjenopprettet eller du sletter den.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Filen %1 i %2 ble ikke skrevet av denne versjonen av programmet og gjenopprettes ikke automatisk.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Filen %1 gjenopprettes i treningsdatabasen så snart databasen tillater skriving (nå: %2). Inntil da blir den liggende i %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n trening som ikke kunne lagres tidligere, ble gjenopprettet fra %1.</numerusform>
            <numerusform>%n treninger som ikke kunne lagres tidligere, ble gjenopprettet fra %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Filen kunne ikke fjernes; du kan slette den.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Filen %1 i %2 er endret siden programmet skrev den, og gjenopprettes ikke automatisk.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Hvis den inneholder treninger som mangler, kan du importere den fra «Åpne nylige treninger».</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Filen %1 blir liggende i %2: denne versjonen av programmet kan ikke gjenopprette resten av den.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Fastvareoppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starter fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Sletter flashminnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver fastvaren til enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerer fastvaren</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Starter enheten på nytt</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Fastvarefilen %1 kan ikke brukes: %2.</translation>
    </message>
</context>
</TS>

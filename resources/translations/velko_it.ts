<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versione %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Supporto e aggiornamenti: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Chiudi diagnostica</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Aggiungi tiratore</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Impossibile salvare il tiratore</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Il nome esiste già</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>I file di allenamento esistenti sono in un formato più recente. Installare la versione più recente del programma.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Errore durante l’apertura dei file di allenamento.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del programma</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Il driver del dispositivo VELKO non è installato o è obsoleto. Scaricare e installare il più recente da </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Permessi insufficienti per il dispositivo USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Il firmware del dispositivo è obsoleto. Aggiornarlo all’ultima versione</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Il sensore %1 non ha risposto durante l’avvio</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Impossibile leggere il database di allenamento: %1.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Il sensore %1 è in uso. Si riavvierà per caricare il nuovo firmware e la sua postazione si fermerà fino al termine dell’aggiornamento. Aggiornare ora?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del programma</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Aggiornamento disponibile al firmware %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Il firmware è aggiornato</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivi collegati</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Stato aggiornamento</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Il dispositivo non ha risposto durante l’avvio</translation>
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
        <translation>contiene un’immagine diversa da quella che conteneva all’avvio del programma</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>non è un file normale ma una FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>non è un file normale ma un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>non è un file normale ma un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>non è un file normale ma un socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>non è un file normale ma una cartella</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>non è un file normale ma un elemento di tipo sconosciuto</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>troppo corto per un file firmware</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>modificato durante l’apertura</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>la stessa immagine di %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>il nome non contiene né l’ID prodotto né la versione hardware</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>la dimensione differisce da quella indicata dal contenuto</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>non è un file firmware di questo formato</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>il checksum non corrisponde al contenuto</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>l’ID prodotto o la versione hardware differisce dal nome</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Firmware: %1 ignorato: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Uscire davvero dal programma?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Attenzione richiesta</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostra la finestra a schermo intero</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminazione…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importazione di %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Esportazione in %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Salvataggio dell’allenamento…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Da collocare a %1 m dal tiratore</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Stampa bersaglio - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distanza simulata dal bersaglio</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distanza reale dal bersaglio stampato in metri</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Stampa titolo</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Stampa bordo</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Stampa anelli di punteggio</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Stampa numeri degli anelli</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Stampa logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>È in uso la calibrazione precedente. Se il supporto del sensore è stato regolato o spostato, occorre ricalibrare.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Per correggere, fare clic sul bersaglio nel punto in cui dovrebbe trovarsi il foro reale. Il colpo successivo verrà spostato di conseguenza.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Non è stato possibile salvare l’allenamento: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Bersaglio non supportato</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n colpo</numerusform>
            <numerusform>%n colpi</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Scegli i file da importare</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>File Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Scegli il file di destinazione</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tiratori</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Nessun elemento</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Allenamenti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Eliminare definitivamente gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Caricamento degli allenamenti…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Allenamento precedente</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Allenamento successivo</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Mirare al bersaglio per vedere il campo visivo del sensore ottico. Sparare un colpo e poi spostare l’arma dal bersaglio per vedere l’anteprima.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visione</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Modalità anteprima</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Sensibilità al colpo</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilità max</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilità min</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Modalità ultrasensibile</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtra colpi estranei</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Torna al tiro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Pulisci bersaglio</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Il dispositivo non è supportato da questa versione del programma</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Assistenza necessaria. Contattare il supporto tecnico VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Il firmware del dispositivo è obsoleto. Aggiornarlo all’ultima versione</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Questo dispositivo è già in uso in un’altra finestra</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Aggiornamento disponibile al firmware %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (N. serie: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (N. serie: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Il dispositivo non ha risposto durante l’avvio</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Nessun tiratore</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Calibro</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Stampa bersaglio</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Termina allenamento</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nuovo allenamento</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Ricominciare davvero l’allenamento?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Riprendi riproduzione</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Metti in pausa</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Interrompi riproduzione</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Scegli tiratore</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configura dispositivo | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Scegli bersaglio | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibrazione | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Allenamento | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Allenamento | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archivio | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostra la finestra a schermo intero</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Nuovo allenamento</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Apri allenamenti recenti</translation>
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
        <translation>Rendering con OpenGL su %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Rendering con OpenGL, come richiesto da %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Rendering con OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Rendering software: qui OpenGL è solo il rasterizzatore software %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Rendering software: OpenGL non è disponibile.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Rendering software, come richiesto da %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Rendering software.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Rendering con l’interfaccia grafica %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>il numero di record di una riga</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>l’identificativo di un allenamento</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>il tiratore di un allenamento</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>il bersaglio di un allenamento</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>l’unità della distanza di un allenamento</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>la distanza di un allenamento</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>l’unità del calibro di un allenamento</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>il calibro di un allenamento</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>l’ora di inizio di un allenamento</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>il numero di colpi di un allenamento</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>la frequenza di campionamento di un allenamento</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>la posizione di tiro di un allenamento</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>i commenti di un allenamento</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>i dati aggiuntivi di un allenamento</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>il nome di un tiratore</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>l’allenamento di una traccia di mira</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>l’ora di inizio di una traccia di mira</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>il momento in cui una traccia di mira è entrata nel bersaglio</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>i campioni di una traccia di mira</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>la posizione di un campione di una traccia di mira</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>l’angolo di un campione di una traccia di mira</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>i dati aggiuntivi di una traccia di mira</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>la traccia di mira di un colpo</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>l’ora di un colpo</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>la posizione di un colpo nella sua traccia di mira</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>la posizione di un colpo tra due campioni</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>la serie di un colpo</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>il segno di colpo mancato di un colpo</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>i dati aggiuntivi di un colpo</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 vale %2, fuori dall’intervallo consentito (da %3 a %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 vale %2, che non è un numero intero</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 non è un numero</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 vale %2, un valore che questo programma non conosce</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 occupano %2 byte, più di quanti questo programma ne scriva lì (al massimo %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>una traccia di mira non appartiene ad alcun allenamento</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>un colpo non appartiene ad alcuna traccia di mira</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>un colpo non si trova sulla traccia di mira che lo contiene</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 cade tra due millisecondi (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>mancano %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>una traccia di mira non contiene alcun campione</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 vale %2, ma le tracce di mira dell’allenamento contengono %Ln colpo</numerusform>
            <numerusform>%1 vale %2, ma le tracce di mira dell’allenamento contengono %Ln colpi</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>i dati aggiuntivi di un allenamento, delle sue tracce di mira e dei suoi colpi occupano insieme più spazio di quanto questo programma ne scriva per un allenamento</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 è %2, una forma che questo programma non scrive</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>il primo colpo di un allenamento è nella serie %1, ma questo programma inizia ogni allenamento con la serie %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>un colpo è nella serie %1 dopo un colpo della serie %2, ma questo programma numera le serie una dopo l’altra</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 è il %2, fuori dall’intervallo consentito (dal %3 al %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Sfondo del bersaglio</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Bersaglio «bianco»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Bersaglio «nero»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Colpo</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Bordo del colpo</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Colpo selezionato</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Bordo del colpo selezionato</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punto di mira</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Traccia 1 s prima del colpo</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Traccia di accompagnamento</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Riproduci automaticamente la traccia di mira dopo il colpo</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Riproduci suono dello sparo</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Chiedi conferma alla chiusura del programma</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Alcuni tipi di lampade possono causare uno sfarfallio eccessivo.
Per migliorare le prestazioni del sensore, selezionare la frequenza di rete della propria regione.
Riavviare gli allenamenti per applicare la modifica.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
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
        <translation>Frequenza di rete rilevata (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>In questo paese (%1) si usano sia 50 che 60 Hz. Selezionare manualmente la frequenza corretta.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Azzera i dati</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Eliminare definitivamente tutti i dati?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Frequenza di rete rilevata: %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Finestra %1</translation>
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
        <translation>Numero del colpo</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direzione del colpo rispetto al centro</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tempo di mira</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Velocità della traccia di mira (intervallo di controllo) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Il tiratore %1 ha un allenamento aperto in una postazione e non è stato eliminato.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossibile eliminare il tiratore %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installare la versione più recente del programma per accedere agli allenamenti salvati in un formato più recente.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossibile importare %n file.</numerusform>
            <numerusform>Impossibile importare %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossibile esportare nel file %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Impossibile eliminare %n record.</numerusform>
            <numerusform>Impossibile eliminare %n record.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>bersaglio non supportato</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>L’allenamento in data %1 (%2) è aperto in una postazione e non è stato eliminato.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Impossibile eliminare l’allenamento in data %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Impossibile caricare l’allenamento in data %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Impossibile salvare l’allenamento in data %1 (%2): i suoi dati aggiuntivi superano quanto il database di allenamento può contenere.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>il database di allenamento ha rifiutato la scrittura</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>il database di allenamento non è aperto</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>i suoi dati aggiuntivi superano quanto il database di allenamento può contenere</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Il file %1 non è un documento di allenamenti.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Il file %1 è danneggiato.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Il file %1 è stato scritto da una versione più recente del programma.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Il file %1 è stato scritto da una versione precedente del programma e non può essere importato.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Il file %1 non contiene alcun allenamento.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Impossibile salvare il file %1 nel database di allenamento: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>L’allenamento in data %1 (%2) in %3 è già nel database di allenamento.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>L’allenamento in data %1 (%2) in %3 è diverso da quello nel database di allenamento, che è stato conservato.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>L’allenamento in data %1 (%2) in %3 è aperto in una postazione e non è stato completato.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>L’allenamento in data %1 (%2) è stato completato con i colpi di %3 che mancavano nel database di allenamento.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n allenamento importato.</numerusform>
            <numerusform>%1: %n allenamenti importati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n allenamento completato con i colpi che mancavano nel database di allenamento.</numerusform>
            <numerusform>%1: %n allenamenti completati con i colpi che mancavano nel database di allenamento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n allenamento è già nel database di allenamento.</numerusform>
            <numerusform>%1: %n allenamenti sono già nel database di allenamento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n allenamento è diverso da quello nel database di allenamento, che è stato conservato.</numerusform>
            <numerusform>%1: %n allenamenti sono diversi da quelli nel database di allenamento, che sono stati conservati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n allenamento aperto in una postazione non è stato completato.</numerusform>
            <numerusform>%1: %n allenamenti aperti in una postazione non sono stati completati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n allenamento</numerusform>
            <numerusform>%n allenamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Impossibile copiare il file %1 per l’importazione: non c’è più spazio in %2.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Il database di allenamento %1 è danneggiato; non è stato aperto e resta com’è.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Il database di allenamento %1 è danneggiato e non è stato possibile farne una copia di backup.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Il database di allenamento %1 è danneggiato. Ne è stata fatta una copia di backup con il nome %2; ciò che se ne può ancora leggere resta in uso.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Impossibile eliminare i dati di allenamento: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Impossibile eliminare l’allenamento in data %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Impossibile eliminare il tiratore %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Impossibile salvare l’allenamento in data %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Impossibile salvare il tiratore %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Impossibile copiare il file %1 per l’importazione: la cartella %2 non accetta nuovi file.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: l’allenamento in data %2 (%3) non è stato importato: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Il file %1 è danneggiato al di fuori dei suoi allenamenti: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>il suo bersaglio non è noto a questo programma (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>contiene più di %1 tracce di mira, più di quante questo programma ne registri in un allenamento</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>contiene più di %1 colpi, più di quanti questo programma ne registri in un allenamento</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>contiene più di %1 campioni di mira, più di quanti questo programma ne registri in un allenamento</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>contiene lo stesso colpo due volte</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>L’allenamento in data %1 (%2) in %3 non è stato importato: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: %n altro allenamento non è stato importato.</numerusform>
            <numerusform>%1: altri %n allenamenti non sono stati importati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Impossibile caricare l’allenamento in data %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>il database è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>il file del database è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>impossibile leggere o scrivere sul disco</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>il file del database è danneggiato</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>il file del database manca o non può essere aperto</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>il database ha segnalato un errore</translation>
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
        <translation>Allenamento non salvato %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>Non è stato possibile salvare %n allenamento nel database di allenamento. È stato salvato come %1 e verrà ripristinato da lì al prossimo avvio.</numerusform>
            <numerusform>Non è stato possibile salvare %n allenamenti nel database di allenamento. Sono stati salvati come %1 e verranno ripristinati da lì al prossimo avvio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>Non è stato possibile salvare %n allenamento né nel database di allenamento né come documento.</numerusform>
            <numerusform>Non è stato possibile salvare %n allenamenti né nel database di allenamento né come documento.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Il file %1 rimane in %2 finché non viene ripristinato o eliminato.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Il file %1 in %2 non è stato scritto da questa versione del programma e non viene ripristinato automaticamente.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Il file %1 verrà ripristinato nel database di allenamento non appena il database accetterà le scritture (ora: %2). Fino ad allora rimane in %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n allenamento che prima non era stato possibile salvare è stato ripristinato da %1.</numerusform>
            <numerusform>%n allenamenti che prima non era stato possibile salvare sono stati ripristinati da %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Impossibile rimuovere il file; è possibile eliminarlo manualmente.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Il file %1 in %2 è stato modificato da quando il programma lo ha scritto e non viene ripristinato automaticamente.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Se contiene allenamenti mancanti, importarlo da «Apri allenamenti recenti».</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Il file %1 rimane in %2: questa versione del programma non può ripristinarne il resto.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aggiornamento del firmware non riuscito</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Avvio dell’aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Cancellazione della memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Scrittura del firmware nel dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Verifica del firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Riavvio del dispositivo</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Impossibile usare il file firmware %1: %2.</translation>
    </message>
</context>
</TS>

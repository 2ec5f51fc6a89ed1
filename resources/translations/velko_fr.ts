<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Assistance et mises à jour&#x202f;: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Fermer le diagnostic</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Ajouter un tireur</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Impossible d’enregistrer le tireur</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Les fichiers d’entraînement existants sont dans un format plus récent. Veuillez installer la dernière version du logiciel.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Erreur à l’ouverture des fichiers d’entraînement.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L’appareil n’est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Intervention requise. Veuillez contacter l’assistance technique VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Le pilote de l’appareil VELKO n’est pas installé ou est obsolète. Veuillez télécharger et installer le plus récent depuis </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Autorisation insuffisante pour le périphérique USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Le micrologiciel de l’appareil est obsolète. Veuillez le mettre à jour</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Le capteur %1 n’a pas répondu au démarrage</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>La base de données d’entraînement n’a pas pu être lue&#x202f;: %1.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Le capteur %1 est utilisé. Il redémarre pour charger le nouveau micrologiciel et son poste s’arrête jusqu’à la fin de la mise à jour. Mettre à jour maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L’appareil n’est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Intervention requise. Veuillez contacter l’assistance technique VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Mise à jour disponible vers le micrologiciel %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Le micrologiciel est à jour</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>État de mise à jour</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>L’appareil n’a pas répondu au démarrage</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>il ne contient plus la même image qu’au démarrage du logiciel</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>pas un fichier ordinaire mais un FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>pas un fichier ordinaire mais un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>pas un fichier ordinaire mais un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>pas un fichier ordinaire mais un socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>pas un fichier ordinaire mais un dossier</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>pas un fichier ordinaire mais un élément de type inconnu</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lecture impossible&#x202f;: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>trop court pour un fichier de micrologiciel</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ouverture impossible&#x202f;: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>modifié pendant son ouverture</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>la même image que %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>son nom ne contient ni identifiant de produit ni version matérielle</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>sa taille diffère de celle qu’indique son contenu</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>pas un fichier de micrologiciel de ce format</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>sa somme de contrôle ne correspond pas à son contenu</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>son identifiant de produit ou sa version matérielle diffère de son nom</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Micrologiciel&#x202f;: %1 ignoré&#x202f;: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Voulez-vous vraiment quitter le programme&#x202f;?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Votre attention est requise</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Afficher la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exportation vers %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Enregistrement de l’entraînement…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>À placer à %1 m du tireur</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimer la cible - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distance simulée jusqu’à la cible</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distance réelle jusqu’à la cible imprimée en mètres</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimer le titre</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimer le cadre</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimer les zones</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimer les chiffres</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Imprimer le logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Le calibrage précédent est utilisé. Si le support du capteur a été réglé ou déplacé, vous devez recalibrer.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Pour corriger, cliquez sur la cible à l’endroit où devrait se trouver l’impact réel. Le prochain tir sera déplacé en conséquence.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>L’entraînement n’a pas pu être enregistré&#x202f;: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Cible non prise en charge</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n tir</numerusform>
            <numerusform>%n tirs</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Choisir les fichiers à importer</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Fichiers Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Choisir le fichier d’exportation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tireurs</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Entraînements</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer définitivement les éléments sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Chargement des entraînements…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Entraînement précédent</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Entraînement suivant</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Visez la cible pour voir le champ de vision du capteur optique. Tirez, puis écartez l’arme de la cible pour voir l’image d’aperçu.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Mode aperçu</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Sensibilité au tir</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilité max.</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilité min.</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Mode ultrasensible</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrer les tirs voisins</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Retour au tir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Effacer la cible</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>L’appareil n’est pas pris en charge par cette version du logiciel</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Intervention requise. Veuillez contacter l’assistance technique VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Le micrologiciel de l’appareil est obsolète. Veuillez le mettre à jour</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Cet appareil est déjà utilisé dans une autre fenêtre</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Mise à jour disponible vers le micrologiciel %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (N° de série&#x202f;: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (N° de série&#x202f;: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>L’appareil n’a pas répondu au démarrage</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Aucun tireur</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Imprimer la cible</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Arrêter l’entraînement</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvel entraînement</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Voulez-vous vraiment recommencer l’entraînement&#x202f;?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Lancer la lecture</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Mettre la lecture en pause</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Choix du tireur</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configuration du matériel | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Choix de la cible | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibrage | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Entraînement | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Entraînement | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archives | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Afficher la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Nouvel entraînement</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Ouvrir les entraînements récents</translation>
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
        <translation>Affichage avec OpenGL sur %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Affichage avec OpenGL, comme le demande %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Affichage avec OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Affichage avec le moteur de rendu logiciel&#x202f;: OpenGL n’est ici que le rastériseur logiciel %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Affichage avec le moteur de rendu logiciel&#x202f;: OpenGL n’est pas disponible.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Affichage avec le moteur de rendu logiciel, comme le demande %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Affichage avec le moteur de rendu logiciel.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Affichage avec l’interface graphique %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>le numéro d’enregistrement d’une ligne</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>l’identifiant d’un entraînement</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>le tireur d’un entraînement</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>la cible d’un entraînement</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>l’unité de distance d’un entraînement</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>la distance d’un entraînement</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>l’unité de calibre d’un entraînement</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>le calibre d’un entraînement</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>l’heure de début d’un entraînement</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>le nombre de tirs d’un entraînement</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>la fréquence d’échantillonnage d’un entraînement</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>la position de tir d’un entraînement</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>les commentaires d’un entraînement</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>les données supplémentaires d’un entraînement</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>le nom d’un tireur</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>l’entraînement d’un tracé de visée</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>l’heure de début d’un tracé de visée</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>l’heure à laquelle un tracé de visée est entré dans la cible</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>les échantillons d’un tracé de visée</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>la position d’un échantillon d’un tracé de visée</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>l’angle d’un échantillon d’un tracé de visée</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>les données supplémentaires d’un tracé de visée</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>le tracé de visée d’un tir</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>l’heure d’un tir</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>la place d’un tir dans son tracé de visée</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>la position d’un tir entre deux échantillons</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>la série d’un tir</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>l’indication de tir manqué d’un tir</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>les données supplémentaires d’un tir</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 vaut %2, hors de la plage autorisée (%3 à %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 vaut %2, qui n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 vaut %2, une valeur que ce logiciel ne connaît pas</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 occupent %2 octets, plus que ce logiciel n’y écrit (%3 au plus)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>un tracé de visée n’appartient à aucun entraînement</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>un tir n’appartient à aucun tracé de visée</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>un tir ne se trouve pas sur le tracé de visée qui le contient</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 tombe entre deux millisecondes (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>un tracé de visée ne comporte aucun échantillon</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 vaut %2, mais les tracés de visée de l’entraînement comportent %Ln tir</numerusform>
            <numerusform>%1 vaut %2, mais les tracés de visée de l’entraînement comportent %Ln tirs</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>les données supplémentaires d’un entraînement, de ses tracés de visée et de ses tirs occupent ensemble plus de place que ce logiciel n’en écrit pour un entraînement</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 est %2, une forme que ce logiciel n’écrit pas</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>le premier tir d’un entraînement est dans la série %1, alors que ce logiciel commence chaque entraînement par la série %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>un tir est dans la série %1 après un tir de la série %2, alors que ce logiciel numérote les séries l’une après l’autre</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 est le %2, hors de la plage autorisée (du %3 au %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Fond de la cible</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Cible «&#x202f;blanc&#x202f;»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Cible «&#x202f;noir&#x202f;»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Impact</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Bord de l’impact</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Impact sélectionné</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Bord de l’impact sélectionné</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Point de visée</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Tracé 1 s avant le tir</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Tracé de l’accompagnement</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Rejouer automatiquement le tracé de visée après le tir</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Jouer le son du tir</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Demander confirmation à la fermeture du programme</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Certaines lampes peuvent provoquer un scintillement excessif.
Pour améliorer les performances du capteur, choisissez la fréquence du secteur de votre région.
Redémarrez les entraînements pour appliquer le changement.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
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
        <translation>Fréquence du secteur détectée (%1)&#x202f;: %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>Les fréquences de 50 et 60 Hz sont toutes deux utilisées dans ce pays (%1). Veuillez choisir la bonne fréquence manuellement.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Réinitialiser les données</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Voulez-vous vraiment supprimer définitivement toutes les données&#x202f;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Fréquence du secteur détectée&#x202f;: %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Fenêtre %1</translation>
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
        <translation>Numéro du tir</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Direction de l’impact par rapport au centre</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Temps de visée</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Vitesse du tracé de visée (intervalle de contrôle) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Le tireur %1 a un entraînement ouvert dans un poste et n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossible de supprimer le tireur %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Veuillez installer la dernière version du logiciel pour accéder aux entraînements enregistrés dans un format plus récent.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossible d’importer %n fichier.</numerusform>
            <numerusform>Impossible d’importer %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossible d’exporter vers le fichier %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Impossible de supprimer %n enregistrement.</numerusform>
            <numerusform>Impossible de supprimer %n enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>cible non prise en charge</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>L’entraînement (%1, %2) est ouvert dans un poste et n’a pas été supprimé.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Impossible de supprimer l’entraînement (%1, %2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Impossible de charger l’entraînement (%1, %2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Impossible d’enregistrer l’entraînement (%1, %2)&#x202f;: ses données supplémentaires dépassent ce que la base de données d’entraînement peut contenir.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>la base de données d’entraînement a refusé l’écriture</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>la base de données d’entraînement n’est pas ouverte</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>ses données supplémentaires dépassent ce que la base de données d’entraînement peut contenir</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Le fichier %1 n’est pas un document d’entraînements.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Le fichier %1 est endommagé.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Le fichier %1 a été écrit par une version plus récente du logiciel.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Le fichier %1 a été écrit par une version plus ancienne du logiciel et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Le fichier %1 ne contient aucun entraînement.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré dans la base de données d’entraînement&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>L’entraînement (%1, %2) de %3 est déjà dans la base de données d’entraînement.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>L’entraînement (%1, %2) de %3 diffère de celui de la base de données d’entraînement, qui a été conservé.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>L’entraînement (%1, %2) de %3 est ouvert dans un poste et n’a pas été complété.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>L’entraînement (%1, %2) a été complété avec les tirs de %3 qui manquaient dans la base de données d’entraînement.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1&#x202f;: %n entraînement importé.</numerusform>
            <numerusform>%1&#x202f;: %n entraînements importés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1&#x202f;: %n entraînement complété avec les tirs qui manquaient dans la base de données d’entraînement.</numerusform>
            <numerusform>%1&#x202f;: %n entraînements complétés avec les tirs qui manquaient dans la base de données d’entraînement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1&#x202f;: %n entraînement est déjà dans la base de données d’entraînement.</numerusform>
            <numerusform>%1&#x202f;: %n entraînements sont déjà dans la base de données d’entraînement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1&#x202f;: %n entraînement diffère de celui de la base de données d’entraînement, qui a été conservé.</numerusform>
            <numerusform>%1&#x202f;: %n entraînements diffèrent de ceux de la base de données d’entraînement, qui ont été conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1&#x202f;: %n entraînement ouvert dans un poste n’a pas été complété.</numerusform>
            <numerusform>%1&#x202f;: %n entraînements ouverts dans un poste n’ont pas été complétés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n entraînement</numerusform>
            <numerusform>%n entraînements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Le fichier %1 n’a pas pu être copié pour l’importation&#x202f;: il n’y a plus de place dans %2.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>La base de données d’entraînement %1 est endommagée&#x202f;; elle n’a pas été ouverte et reste telle quelle.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>La base de données d’entraînement %1 est endommagée, et aucune copie de sauvegarde n’a pu en être faite.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>La base de données d’entraînement %1 est endommagée. Une copie de sauvegarde en a été faite sous %2&#x202f;; ce qui peut encore en être lu reste utilisé.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Impossible de supprimer les données d’entraînement&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Impossible de supprimer l’entraînement (%1, %2)&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Impossible de supprimer le tireur %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Impossible d’enregistrer l’entraînement (%1, %2)&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Impossible d’enregistrer le tireur %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Le fichier %1 n’a pas pu être copié pour l’importation&#x202f;: le dossier %2 n’accepte pas de nouveaux fichiers.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1&#x202f;: l’entraînement (%2, %3) n’a pas été importé&#x202f;: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Le fichier %1 est endommagé en dehors de ses entraînements&#x202f;: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>sa cible est inconnue de ce logiciel (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>il comporte plus de %1 tracés de visée, plus que ce logiciel n’en enregistre en un entraînement</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>il comporte plus de %1 tirs, plus que ce logiciel n’en enregistre en un entraînement</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>il comporte plus de %1 échantillons de visée, plus que ce logiciel n’en enregistre en un entraînement</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>il comporte deux fois le même tir</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>L’entraînement (%1, %2) de %3 n’a pas été importé&#x202f;: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1&#x202f;: %n autre entraînement n’a pas été importé.</numerusform>
            <numerusform>%1&#x202f;: %n autres entraînements n’ont pas été importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Impossible de charger l’entraînement (%1, %2)&#x202f;: %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>la base de données est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>le fichier de la base de données est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>impossible de lire ou d’écrire sur le disque</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>le fichier de la base de données est endommagé</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>le fichier de la base de données est introuvable ou ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>la base de données a signalé une erreur</translation>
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
        <translation>Entraînement non enregistré %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n entraînement n’a pas pu être enregistré dans la base de données d’entraînement. Il a été enregistré sous %1 et sera restauré à partir de ce fichier au prochain démarrage.</numerusform>
            <numerusform>%n entraînements n’ont pas pu être enregistrés dans la base de données d’entraînement. Ils ont été enregistrés sous %1 et seront restaurés à partir de ce fichier au prochain démarrage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n entraînement n’a pu être enregistré ni dans la base de données d’entraînement ni comme document.</numerusform>
            <numerusform>%n entraînements n’ont pu être enregistrés ni dans la base de données d’entraînement ni comme document.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Le fichier %1 reste dans %2 jusqu’à ce qu’il soit restauré ou que vous le supprimiez.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Le fichier %1 dans %2 n’a pas été écrit par cette version du logiciel et n’est pas restauré automatiquement.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Le fichier %1 sera restauré dans la base de données d’entraînement dès que la base acceptera les écritures (actuellement&#x202f;: %2). D’ici là, il reste dans %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n entraînement qui n’avait pas pu être enregistré a été restauré à partir de %1.</numerusform>
            <numerusform>%n entraînements qui n’avaient pas pu être enregistrés ont été restaurés à partir de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Le fichier n’a pas pu être supprimé&#x202f;; vous pouvez le supprimer vous-même.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Le fichier %1 dans %2 a été modifié depuis que le logiciel l’a écrit et n’est pas restauré automatiquement.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>S’il contient des entraînements manquants, importez-le depuis «&#x202f;Ouvrir les entraînements récents&#x202f;».</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Le fichier %1 reste dans %2&#x202f;: cette version du logiciel ne peut pas en restaurer le reste.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>La mise à jour du micrologiciel a échoué</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Démarrage de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Écriture du micrologiciel dans l’appareil</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Vérification du micrologiciel</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Redémarrage de l’appareil</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Le fichier de micrologiciel %1 ne peut pas être utilisé&#x202f;: %2.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Soporte y actualizaciones: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Cerrar diagnóstico</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Añadir tirador</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>No se puede guardar el tirador</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Los archivos de entrenamiento existentes tienen un formato más nuevo. Instale la versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Error al abrir los archivos de entrenamiento.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del programa no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Requiere servicio técnico. Póngase en contacto con el soporte de VELKO</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>El controlador del dispositivo VELKO no está instalado o está obsoleto. Descargue e instale el más reciente desde </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Permisos insuficientes para el dispositivo USB</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>El firmware del dispositivo está obsoleto. Actualícelo a la última versión</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>El sensor %1 no respondió durante el arranque</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>No se ha podido leer la base de datos de entrenamiento: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>El sensor %1 está en uso. Se reiniciará para cargar el nuevo firmware y su puesto se detendrá hasta que termine la actualización. ¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del programa no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Requiere servicio técnico. Póngase en contacto con el soporte de VELKO</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Hay disponible una actualización al firmware %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>El firmware está actualizado</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Estado de actualización</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>No hay dispositivos conectados</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>El dispositivo no respondió durante el arranque</translation>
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
        <translation>contiene una imagen distinta de la que tenía al iniciarse el programa</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>no es un archivo normal sino un FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>no es un archivo normal sino un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>no es un archivo normal sino un dispositivo de bloques</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>no es un archivo normal sino un socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>no es un archivo normal sino una carpeta</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>no es un archivo normal sino algo de tipo desconocido</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>demasiado corto para un archivo de firmware</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>la misma imagen que %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>su nombre no contiene el identificador de producto ni la versión de hardware</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>su tamaño difiere del que indica su contenido</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>no es un archivo de firmware de este formato</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>su suma de comprobación no coincide con su contenido</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>su identificador de producto o su versión de hardware difiere de su nombre</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Firmware: se ha omitido %1: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Se requiere su atención</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostrar la ventana en pantalla completa</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Exportando a %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Guardando el entrenamiento…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Colocar a %1 m del tirador</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimir diana - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distancia simulada a la diana</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distancia real a la diana impresa en metros</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimir título</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimir borde</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimir zonas de puntuación</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimir números de zona</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Imprimir logotipo de VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Se usa la calibración anterior. Si el soporte del sensor se ha ajustado o desplazado, debe volver a calibrar.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Para corregir, haga clic en la diana en el punto donde cree que debería estar el impacto real. El siguiente disparo se desplazará en consecuencia.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>No se pudo guardar el entrenamiento: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Diana no admitida</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n disparo</numerusform>
            <numerusform>%n disparos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Elija los archivos que importar</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Archivos de Velko (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Elija el archivo de destino</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Tiradores</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Sin elementos</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Entrenamientos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>¿Seguro que desea eliminar definitivamente los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Cargando entrenamientos…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Entrenamiento anterior</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Entrenamiento siguiente</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Apunte a la diana para ver el campo de visión del sensor óptico. Efectúe un disparo y aparte el arma de la diana para ver la imagen de vista previa.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Modo de vista previa</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Sensibilidad al disparo</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Sensibilidad máx.</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Sensibilidad mín.</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Modo ultrasensible</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Filtrar disparos ajenos</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Volver al tiro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Limpiar diana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Esta versión del programa no admite el dispositivo</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Requiere servicio técnico. Póngase en contacto con el soporte de VELKO</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>El firmware del dispositivo está obsoleto. Actualícelo a la última versión</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Este dispositivo ya se usa en otra ventana</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Hay disponible una actualización al firmware %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (N.º de serie: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (N.º de serie: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Sin dispositivos</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>El dispositivo no respondió durante el arranque</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Sin tirador</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Imprimir diana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Terminar entrenamiento</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nuevo entrenamiento</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>¿Seguro que desea reiniciar el entrenamiento?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Iniciar repetición</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Reanudar repetición</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pausar repetición</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Detener repetición</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Elegir tirador</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Configurar equipo | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Elegir diana | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Calibración | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Entrenamiento | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Entrenamiento | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archivo | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Mostrar la ventana en pantalla completa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Empezar un entrenamiento</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Abrir entrenamientos recientes</translation>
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
        <translation>Dibujando con OpenGL en %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Dibujando con OpenGL, como pide %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Dibujando con OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Dibujando con el renderizador por software: aquí OpenGL es solo el rasterizador por software %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Dibujando con el renderizador por software: OpenGL no está disponible.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Dibujando con el renderizador por software, como pide %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Dibujando con el renderizador por software.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Dibujando con la interfaz gráfica %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>el número de registro de una fila</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>el identificador de un entrenamiento</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>el tirador de un entrenamiento</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>la diana de un entrenamiento</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>la unidad de distancia de un entrenamiento</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>la distancia de un entrenamiento</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>la unidad de calibre de un entrenamiento</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>el calibre de un entrenamiento</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>la hora de inicio de un entrenamiento</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>el número de disparos de un entrenamiento</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>la frecuencia de muestreo de un entrenamiento</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>la posición de tiro de un entrenamiento</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>los comentarios de un entrenamiento</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>los datos adicionales de un entrenamiento</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>el nombre de un tirador</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>el entrenamiento de un trazo de puntería</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>la hora de inicio de un trazo de puntería</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>el momento en que un trazo de puntería entró en la diana</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>las muestras de un trazo de puntería</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>la posición de una muestra de un trazo de puntería</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>el ángulo de una muestra de un trazo de puntería</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>los datos adicionales de un trazo de puntería</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>el trazo de puntería de un disparo</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>la hora de un disparo</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>el lugar de un disparo en su trazo de puntería</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>la posición de un disparo entre dos muestras</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>la serie de un disparo</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>la marca de fallo de un disparo</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>los datos adicionales de un disparo</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 vale %2, fuera del intervalo permitido (%3 a %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 vale %2, que no es un número entero</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 vale %2, un valor que este programa no conoce</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 ocupan %2 bytes, más de los que este programa escribe ahí (%3 como máximo)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>un trazo de puntería no pertenece a ningún entrenamiento</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>un disparo no pertenece a ningún trazo de puntería</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>un disparo no está en el trazo de puntería que lo contiene</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 cae entre dos milisegundos (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>faltan %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>no se pueden leer %1</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>un trazo de puntería no contiene ninguna muestra</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 vale %2, pero los trazos de puntería del entrenamiento contienen %Ln disparo</numerusform>
            <numerusform>%1 vale %2, pero los trazos de puntería del entrenamiento contienen %Ln disparos</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>los datos adicionales de un entrenamiento, de sus trazos de puntería y de sus disparos ocupan juntos más espacio del que este programa escribe para un entrenamiento</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 es %2, una forma que este programa no escribe</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>el primer disparo de un entrenamiento está en la serie %1, pero este programa empieza cada entrenamiento con la serie %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>un disparo está en la serie %1 después de un disparo de la serie %2, pero este programa numera las series una tras otra</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 es el %2, fuera del intervalo permitido (del %3 al %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Fondo de la diana</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Diana «blanco»</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Diana «negro»</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Borde del disparo</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Disparo seleccionado</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Borde del disparo seleccionado</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Punto de mira</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Trazo 1 s antes del disparo</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Trazo de seguimiento</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Reproducir automáticamente el trazo de puntería tras el disparo</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Reproducir sonido de disparo</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Pedir confirmación al cerrar el programa</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Algunos tipos de lámparas pueden producir un parpadeo excesivo.
Para mejorar el rendimiento del sensor, seleccione la frecuencia de red de su región.
Debe reiniciar los entrenamientos para aplicar el cambio.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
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
        <translation>Frecuencia de red detectada (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>En este país (%1) se usan frecuencias de red de 50 y 60 Hz. Seleccione manualmente la correcta.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Restablecer datos</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>¿Seguro que desea eliminar definitivamente todos los datos?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>La frecuencia de red detectada es %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Ventana %1</translation>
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
        <translation>Número de disparo</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Dirección del impacto respecto al centro</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Tiempo de puntería</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Velocidad del trazo de puntería (intervalo de control) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>El tirador %1 tiene un entrenamiento abierto en un puesto y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>No se puede eliminar el tirador %1.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Instale la versión más reciente del programa para acceder a los entrenamientos guardados en un formato más nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>No se puede importar %n archivo.</numerusform>
            <numerusform>No se pueden importar %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>No se puede exportar al archivo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>No se puede eliminar %n registro.</numerusform>
            <numerusform>No se pueden eliminar %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>diana no admitida</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>El entrenamiento con fecha %1 (%2) está abierto en un puesto y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>No se puede eliminar el entrenamiento con fecha %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>No se puede cargar el entrenamiento con fecha %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>No se puede guardar el entrenamiento con fecha %1 (%2): sus datos adicionales superan lo que admite la base de datos de entrenamiento.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>la base de datos de entrenamiento rechazó la escritura</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>la base de datos de entrenamiento no está abierta</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>sus datos adicionales superan lo que admite la base de datos de entrenamiento</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>El archivo %1 no es un documento de entrenamientos.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>El archivo %1 está dañado.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>El archivo %1 se escribió con una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>El archivo %1 se escribió con una versión anterior del programa y no se puede importar.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>El archivo %1 no contiene ningún entrenamiento.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>No se ha podido guardar el archivo %1 en la base de datos de entrenamiento: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>El entrenamiento con fecha %1 (%2) de %3 ya está en la base de datos de entrenamiento.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>El entrenamiento con fecha %1 (%2) de %3 difiere del de la base de datos de entrenamiento, que se ha conservado.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>El entrenamiento con fecha %1 (%2) de %3 está abierto en un puesto y no se ha completado.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>El entrenamiento con fecha %1 (%2) se ha completado con los disparos de %3 que faltaban en la base de datos de entrenamiento.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n entrenamiento importado.</numerusform>
            <numerusform>%1: %n entrenamientos importados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n entrenamiento completado con los disparos que faltaban en la base de datos de entrenamiento.</numerusform>
            <numerusform>%1: %n entrenamientos completados con los disparos que faltaban en la base de datos de entrenamiento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n entrenamiento ya está en la base de datos de entrenamiento.</numerusform>
            <numerusform>%1: %n entrenamientos ya están en la base de datos de entrenamiento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n entrenamiento difiere del de la base de datos de entrenamiento, que se ha conservado.</numerusform>
            <numerusform>%1: %n entrenamientos difieren de los de la base de datos de entrenamiento, que se han conservado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n entrenamiento abierto en un puesto no se ha completado.</numerusform>
            <numerusform>%1: %n entrenamientos abiertos en un puesto no se han completado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n entrenamiento</numerusform>
            <numerusform>%n entrenamientos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>No se puede copiar el archivo %1 para importarlo: no queda espacio en %2.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>La base de datos de entrenamiento %1 está dañada; no se ha abierto y se deja tal como está.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>La base de datos de entrenamiento %1 está dañada y no se ha podido hacer una copia de seguridad de ella.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>La base de datos de entrenamiento %1 está dañada. Se ha hecho una copia de seguridad de ella con el nombre %2; lo que aún se puede leer de ella sigue en uso.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>No se pueden eliminar los registros de entrenamiento: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>No se puede eliminar el entrenamiento con fecha %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>No se puede eliminar el tirador %1: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>No se puede guardar el entrenamiento con fecha %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>No se puede guardar el tirador %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>No se puede copiar el archivo %1 para importarlo: la carpeta %2 no admite archivos nuevos.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: el entrenamiento con fecha %2 (%3) no se importó: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>El archivo %1 está dañado fuera de sus entrenamientos: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>su diana es una que este programa no conoce (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>contiene más de %1 trazos de puntería, más de los que este programa registra en un entrenamiento</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>contiene más de %1 disparos, más de los que este programa registra en un entrenamiento</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>contiene más de %1 muestras de puntería, más de las que este programa registra en un entrenamiento</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>contiene el mismo disparo dos veces</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>El entrenamiento con fecha %1 (%2) de %3 no se importó: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: %n entrenamiento más no se importó.</numerusform>
            <numerusform>%1: %n entrenamientos más no se importaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>No se puede cargar el entrenamiento con fecha %1 (%2): %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>otro programa está usando la base de datos</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>el archivo de la base de datos es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer o escribir en el disco</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>el archivo de la base de datos está dañado</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>el archivo de la base de datos no existe o no se puede abrir</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>la base de datos informó de un error</translation>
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
        <translation>Entrenamiento sin guardar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n entrenamiento no se pudo guardar en la base de datos de entrenamiento. Se guardó como %1 y se restaurará desde allí en el próximo inicio.</numerusform>
            <numerusform>%n entrenamientos no se pudieron guardar en la base de datos de entrenamiento. Se guardaron como %1 y se restaurarán desde allí en el próximo inicio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n entrenamiento no se pudo guardar ni en la base de datos de entrenamiento ni como documento.</numerusform>
            <numerusform>%n entrenamientos no se pudieron guardar ni en la base de datos de entrenamiento ni como documento.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>El archivo %1 permanece en %2 hasta que se restaure o lo elimine.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>El archivo %1 de %2 no lo escribió esta versión del programa y no se restaura automáticamente.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>El archivo %1 se restaurará en la base de datos de entrenamiento en cuanto la base de datos admita escrituras (ahora: %2). Hasta entonces permanece en %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n entrenamiento que antes no se pudo guardar se ha restaurado desde %1.</numerusform>
            <numerusform>%n entrenamientos que antes no se pudieron guardar se han restaurado desde %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>No se ha podido eliminar el archivo; puede eliminarlo usted mismo.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>El archivo %1 de %2 ha cambiado desde que el programa lo escribió y no se restaura automáticamente.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Si contiene entrenamientos que faltan, impórtelo desde «Abrir entrenamientos recientes».</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>El archivo %1 permanece en %2: esta versión del programa no puede restaurar el resto de su contenido.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Ha fallado la actualización del firmware</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Iniciando la actualización del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Borrando la memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Escribiendo el firmware en el dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validando el firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Reiniciando el dispositivo</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>No se puede usar el archivo de firmware %1: %2.</translation>
    </message>
</context>
</TS>

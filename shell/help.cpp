/*
 * Holds the two long texts of the help window and switches its causes panel on and off. The form's
 * text panes take the texts as captions when the form is built. Loading sets the picture, wires
 * the two clickable labels to showCauses() and calls it once with false, so the window opens with
 * the panel hidden.
 */
#include "shell/help.h"

namespace tarnuk {

// clang-format off
constinit const QStringView helpText =
    u"-Esta versión de Ahorcado es tan fácil de jugar como el original de lápiz y papel, sólo necesita saber lo que \n"
    u"hace cada parte del juego y podrá jugar este juego muy bien.\n"
    u"-Si requiere saber de pasos para jugarlo, solo vaya y haga clic en la opción que está en el menú: \"Señalar \n"
    u"Pasos\", el juego automáticamente le señalará en remarcado color verde, azul o rojo uno por uno las \n"
    u"partes del juego que debe seguir para poder jugarlo.\n"
    u"-Si desea que la animación del estado del juego esté activo vaya y haga clic en opción que está en el menú \n"
    u"\"Animación\" y le activará la animación.\n"
    u"-Si quiere pasar su turno, haga clic en el cuadro que muestra el turno del jugador actual para que muestre \n"
    u"el siguiente jugador.\n"
    u"-Si desea adivinar la frase directamente, vaya al botón con el signo de exclamación (!) y escriba la \n"
    u"respuesta que pueda ser y de \"Ok\".\n"
    u"-Si desea cambiar el estilo de las letras de la frase que se anda adivinando o cambiar el fondo del juego, \n"
    u"vaya a Opciones y cambie al diseño que le guste.\n"
    u"-Si desea borrar lo que hay en las cajas de texto (disponibles), solo haga doble clic en ellas.\n"
    u"-El juego por defecto, solo muestra turnos para los que jugarán a decir letras, pero si quiere participar el "
    u"que puso la palabra, active la casilla \"PARTICIPAR\" que se encuentra en la ventana selector (palabras).\n";

// constinit makes the compiler refuse a view that would need code to run before it is ready, so a
// form built at any time finds the text in place. The view points at the literal, which lives as
// long as the program.
constinit const QStringView causesText =
    u"CAUSA 1: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \n"
    u"DEL FONDO ESTÁ EN BLANCO.\n"
    u"\n"
    u"CAUSA 2: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \n"
    u"DEL FONDO NO TIENE COMILLAS (\" \").\n"
    u"\n"
    u"CAUSA 3: EL DOCUMENTO QUE GUARDA LA DIRECCIÓN \n"
    u"DEL FONDO NO TIENE UNA DIRECCIÓN CORRECTA O EL \n"
    u"ARCHIVO NO EXISTE.\n"
    u"\n"
    u"CAUSA 4: EL JUEGO NO ENCUENTRA EL DOCUMENTO \n"
    u"QUE GUARDA LA DIRECCIÓN DEL FONDO, GUARDELO O \n"
    u"HAGA UNO EN \"C:\\PROGRAM FILES\" (SIN CARPETA), \n"
    u"CON EL NOMBRE: \"TARNUK\" .\n"
    u"\n"
    u"AL CORREGIR EL PROBLEMA, REINICIE EL JUEGO.\n";
// clang-format on

void frmAyuda::Form_Load()
{
    setPicture(builtInPicture(u"help"));
    ui->lblClick1.onClick = [this] { showCauses(true); };
    ui->lblClick2.onClick = [this] { showCauses(false); };
    showCauses(false);
}

void frmAyuda::showCauses(bool shown)
{
    // The parts of the panel are siblings under the form, not children of Frame1, so hiding Frame1
    // alone would leave the others on screen. A part added to the panel belongs in this list too.
    for (Element* element : std::initializer_list<Element*>{&ui->Frame1, &ui->Shape3, &ui->Label1, &ui->lblClick2,
                                                            &ui->Shape2, &ui->Text2})
        element->setVisible(shown);
}

} // namespace tarnuk

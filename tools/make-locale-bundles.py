#!/usr/bin/env python3
"""Writes the "Localisation" bundles (one .ts per offered locale) from the table below.

Run it after changing a text; the .ts files are what the build compiles."""
import os
from xml.sax.saxutils import escape

LOCALES = ["en_US", "es_ES", "fr_FR", "de_DE", "it_IT", "pt_PT", "ru_RU"]

# key: texts in the order of LOCALES
TEXTS = {
    "signing_in": ["Signing in…", "Iniciando sesión…", "Connexion…", "Anmeldung…", "Accesso in corso…", "A iniciar sessão…", "Вход…"],
    "loading": ["Loading…", "Cargando…", "Chargement…", "Wird geladen…", "Caricamento…", "A carregar…", "Загрузка…"],
    "login_email": ["Email", "Correo electrónico", "E-mail", "E-Mail", "E-mail", "E-mail", "Эл. почта"],
    "login_password": ["Password", "Contraseña", "Mot de passe", "Passwort", "Password", "Palavra-passe", "Пароль"],
    "sign_in": ["SIGN IN", "INICIAR SESIÓN", "CONNEXION", "ANMELDEN", "ACCEDI", "INICIAR SESSÃO", "ВОЙТИ"],
    "auto_sign_in": ["Sign in automatically", "Iniciar sesión automáticamente", "Connexion automatique", "Automatisch anmelden",
                     "Accesso automatico", "Iniciar sessão automaticamente", "Входить автоматически"],
    "demo_account": ["Try the demo account", "Probar la cuenta de demostración", "Essayer le compte de démonstration",
                     "Demokonto ausprobieren", "Prova l'account demo", "Experimentar a conta de demonstração",
                     "Попробовать демо-аккаунт"],
    "privacy_policy": ["Privacy Policy", "Política de privacidad", "Politique de confidentialité", "Datenschutzerklärung",
                       "Informativa sulla privacy", "Política de privacidade", "Политика конфиденциальности"],
    "app_version": ["Version %1", "Versión %1", "Version %1", "Version %1", "Versione %1", "Versão %1", "Версия %1"],
    "back": ["Back", "Atrás", "Retour", "Zurück", "Indietro", "Voltar", "Назад"],
    "check_internet_connection": ["Please check your internet connection.", "Compruebe su conexión a Internet.",
                                  "Vérifiez votre connexion Internet.", "Bitte prüfen Sie Ihre Internetverbindung.",
                                  "Controlla la connessione a Internet.", "Verifique a sua ligação à Internet.",
                                  "Проверьте подключение к Интернету."],
    "application_can_not_detect_connection": [
        "The application cannot detect an internet connection.", "La aplicación no detecta una conexión a Internet.",
        "L'application ne détecte aucune connexion Internet.", "Die App findet keine Internetverbindung.",
        "L'app non rileva una connessione a Internet.", "A aplicação não deteta uma ligação à Internet.",
        "Приложение не обнаружило подключение к Интернету."],
    "error_loading_data": ["Error loading data.", "Error al cargar los datos.", "Erreur de chargement des données.",
                           "Fehler beim Laden der Daten.", "Errore durante il caricamento dei dati.",
                           "Erro ao carregar os dados.", "Ошибка загрузки данных."],
    "error_loading_data_try_again": [
        "Error loading data. Please try again.", "Error al cargar los datos. Inténtelo de nuevo.",
        "Erreur de chargement des données. Veuillez réessayer.", "Fehler beim Laden der Daten. Bitte erneut versuchen.",
        "Errore durante il caricamento dei dati. Riprova.", "Erro ao carregar os dados. Tente novamente.",
        "Ошибка загрузки данных. Повторите попытку."],
    "location_summary": ["Location Summary", "Resumen del local", "Résumé du site", "Standortübersicht",
                         "Riepilogo punto vendita", "Resumo do local", "Сводка по точке"],
    "summary": ["Summary", "Resumen", "Résumé", "Übersicht", "Riepilogo", "Resumo", "Сводка"],
    "without_tags": ["Without tags", "Sin etiquetas", "Sans étiquette", "Ohne Tags", "Senza tag", "Sem etiquetas", "Без тегов"],
    "projections": ["Projection", "Proyección", "Projection", "Prognose", "Proiezione", "Projeção", "Прогноз"],
    "on_date": ["On date", "En la fecha", "À la date", "Am Datum", "Alla data", "Na data", "На дату"],
    "mtd": ["MTD", "Mes a la fecha", "Mois en cours", "Monat bis heute", "Mese corrente", "Mês até à data", "С начала месяца"],
    "ytd": ["YTD", "Año a la fecha", "Année en cours", "Jahr bis heute", "Anno corrente", "Ano até à data", "С начала года"],
    "last_year": ["Last year", "Año anterior", "Année précédente", "Vorjahr", "Anno precedente", "Ano anterior", "Прошлый год"],
    "percent_change": ["% Change", "% Cambio", "% Variation", "% Änderung", "% Variazione", "% Variação", "Изменение, %"],
    "date": ["Date", "Fecha", "Date", "Datum", "Data", "Data", "Дата"],
    "thousands": ["Thousands", "Miles", "Milliers", "Tausend", "Migliaia", "Milhares", "Тысячи"],
    "chart_max": ["Max", "Máx.", "Max", "Max.", "Max", "Máx.", "Макс."],
    "chart_min": ["Min", "Mín.", "Min", "Min.", "Min", "Mín.", "Мин."],
    "chart_avg": ["Avg", "Prom.", "Moy.", "Ø", "Media", "Méd.", "Сред."],
    "pool_margin": ["Pool Margin", "Margen combinado", "Marge cumulée", "Poolmarge", "Margine aggregato", "Margem agregada",
                    "Совокупная маржа"],
    "price": ["Price", "Precio", "Prix", "Preis", "Prezzo", "Preço", "Цена"],
    "profit": ["Profit", "Beneficio", "Bénéfice", "Gewinn", "Profitto", "Lucro", "Прибыль"],
    "merchandise_invoices": ["Merchandise Invoices", "Facturas de mercancía", "Factures de marchandises", "Warenrechnungen",
                             "Fatture merci", "Faturas de mercadoria", "Счета за товары"],
    "fuel_invoices": ["Fuel Invoices", "Facturas de combustible", "Factures de carburant", "Kraftstoffrechnungen",
                      "Fatture carburante", "Faturas de combustível", "Счета за топливо"],
    "expense_invoices": ["Expense Invoices", "Facturas de gastos", "Factures de dépenses", "Ausgabenrechnungen",
                         "Fatture spese", "Faturas de despesas", "Счета расходов"],
    "lottery_invoices": ["Lottery Invoices", "Facturas de lotería", "Factures de loterie", "Lotterierechnungen",
                         "Fatture lotteria", "Faturas de lotaria", "Счета лотереи"],
    "sales": ["Sales", "Ventas", "Ventes", "Umsatz", "Vendite", "Vendas", "Продажи"],
    "price_report": ["Price Report", "Informe de precios", "Rapport des prix", "Preisbericht", "Report prezzi",
                     "Relatório de preços", "Отчёт о ценах"],
    "store_sales_history": ["Store Sales History", "Historial de ventas de la tienda", "Historique des ventes du magasin",
                            "Verlauf der Ladenumsätze", "Storico vendite negozio", "Histórico de vendas da loja",
                            "История продаж магазина"],
    "gpm_progress": ["Gross Profit Margin", "Margen de beneficio bruto", "Marge bénéficiaire brute", "Bruttogewinnmarge",
                     "Margine di profitto lordo", "Margem de lucro bruto", "Валовая маржа"],
    "pool_margin_progress": ["Pool Margin", "Margen combinado", "Marge cumulée", "Poolmarge", "Margine aggregato",
                             "Margem agregada", "Совокупная маржа"],
    "fuel_sales_history": ["Fuel Sales History", "Historial de ventas de combustible", "Historique des ventes de carburant",
                           "Verlauf der Kraftstoffumsätze", "Storico vendite carburante", "Histórico de vendas de combustível",
                           "История продаж топлива"],
    "fuel_profit_progress": ["Fuel Profit", "Beneficio de combustible", "Bénéfice carburant", "Kraftstoffgewinn",
                             "Profitto carburante", "Lucro de combustível", "Прибыль от топлива"],
    "vip_report": ["VIP Report", "Informe VIP", "Rapport VIP", "VIP-Bericht", "Report VIP", "Relatório VIP", "Отчёт VIP"],
    "inventory_adjustment_history": ["Inventory Adjustment History", "Historial de ajustes de inventario",
                                     "Historique des ajustements de stock", "Verlauf der Bestandskorrekturen",
                                     "Storico rettifiche inventario", "Histórico de ajustes de inventário",
                                     "История корректировок запасов"],
    "store_profit_by_category": ["Store Profit by Category", "Beneficio de la tienda por categoría",
                                 "Bénéfice du magasin par catégorie", "Ladengewinn nach Kategorie",
                                 "Profitto negozio per categoria", "Lucro da loja por categoria",
                                 "Прибыль магазина по категориям"],
    "inventory_level_by_category": ["Inventory Level by Category", "Nivel de inventario por categoría",
                                    "Niveau de stock par catégorie", "Bestand nach Kategorie",
                                    "Livello inventario per categoria", "Nível de inventário por categoria",
                                    "Запасы по категориям"],
    "item_sales_by_tags": ["Item Sales by Tags", "Ventas de artículos por etiquetas", "Ventes d'articles par étiquette",
                           "Artikelumsatz nach Tags", "Vendite articoli per tag", "Vendas de artigos por etiqueta",
                           "Продажи товаров по тегам"],
    "price_history": ["Price History", "Historial de precios", "Historique des prix", "Preisverlauf", "Storico prezzi",
                      "Histórico de preços", "История цен"],
    "shift_n": ["Shift", "Turno", "Équipe", "Schicht", "Turno", "Turno", "Смена"],
    "last_30_days": ["Last 30 Days", "Últimos 30 días", "30 derniers jours", "Letzte 30 Tage", "Ultimi 30 giorni",
                     "Últimos 30 dias", "Последние 30 дней"],
    "last_month": ["Last Month", "Mes anterior", "Mois dernier", "Letzter Monat", "Mese scorso", "Mês passado",
                   "Прошлый месяц"],
    "mtd_last_year": ["MTD, Last Year", "Mes a la fecha, año anterior", "Mois en cours, année précédente",
                      "Monat bis heute, Vorjahr", "Mese corrente, anno precedente", "Mês até à data, ano anterior",
                      "С начала месяца, прошлый год"],
    "last_30_days_last_year": ["Last 30 Days, Last Year", "Últimos 30 días, año anterior",
                               "30 derniers jours, année précédente", "Letzte 30 Tage, Vorjahr",
                               "Ultimi 30 giorni, anno precedente", "Últimos 30 dias, ano anterior",
                               "Последние 30 дней, прошлый год"],
    "last_month_last_year": ["Last Month, Last Year", "Mes anterior, año anterior", "Mois dernier, année précédente",
                             "Letzter Monat, Vorjahr", "Mese scorso, anno precedente", "Mês passado, ano anterior",
                             "Прошлый месяц, прошлый год"],
    "ytd_last_year": ["YTD, Last Year", "Año a la fecha, año anterior", "Année en cours, année précédente",
                      "Jahr bis heute, Vorjahr", "Anno corrente, anno precedente", "Ano até à data, ano anterior",
                      "С начала года, прошлый год"],
    "vip_loads": ["Loads", "Cargas", "Chargements", "Ladungen", "Carichi", "Cargas", "Загрузки"],
    "vip_gallons": ["Gallons", "Galones", "Gallons", "Gallonen", "Galloni", "Galões", "Галлоны"],
    "vip_amount": ["VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP"],
    "vip_allowance": ["Allowance", "Bonificación", "Remise", "Vergütung", "Abbuono", "Bonificação", "Скидка"],
    "adjustment_counted": ["Counted", "Contado", "Compté", "Gezählt", "Contato", "Contado", "Подсчитано"],
    "adjustment_book": ["Book", "Contable", "Théorique", "Buchbestand", "Contabile", "Contabilístico", "По учёту"],
    "adjustment_over_short": ["Over / Short", "Sobrante / Faltante", "Excédent / Manque", "Über / Unter",
                              "Eccedenza / Ammanco", "Excedente / Falta", "Излишек / Недостача"],
    "profit_pie": ["Profit", "Beneficio", "Bénéfice", "Gewinn", "Profitto", "Lucro", "Прибыль"],
    "loss_pie": ["Loss", "Pérdida", "Perte", "Verlust", "Perdita", "Prejuízo", "Убыток"],
    "no_report_data": ["No data for this report", "No hay datos para este informe", "Aucune donnée pour ce rapport",
                       "Keine Daten für diesen Bericht", "Nessun dato per questo report", "Sem dados para este relatório",
                       "Нет данных для этого отчёта"],
    "updated_at": ["Updated", "Actualizado", "Mis à jour", "Aktualisiert", "Aggiornato", "Atualizado", "Обновлено"],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "src", "app", "resources", "locale")
    for i, loc in enumerate(LOCALES):
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
                 f'<TS version="2.1" language="{loc}">', "<context>", "    <name>Localisation</name>"]
        for key, texts in TEXTS.items():
            assert len(texts) == len(LOCALES), key
            lines += [f'    <message id="{key}">', f"        <source>{escape(texts[0])}</source>",
                      f"        <translation>{escape(texts[i])}</translation>", "    </message>"]
        lines += ["</context>", "</TS>", ""]
        with open(os.path.join(out, f"Localisation_{loc}.ts"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


if __name__ == "__main__":
    main()
